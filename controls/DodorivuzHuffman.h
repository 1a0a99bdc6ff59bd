// The archiver's Huffman block coder: the HE0, HE1 and HE3 coded block forms and the pass rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace ctl {

using Bytes = std::vector<std::uint8_t>;

// Error numbers the archiver raises; the first is the decoder's, the second rejects a damaged archive.
constexpr long kErroHuffmanDecode = -2147221504;  // &H80040000
constexpr long kErroArquivoDodorivuz = -2147221503;

// A damaged coded block or archive, with the number and text the caller reports (UTF-8).
class ErroDodorivuz : public std::runtime_error {
public:
    ErroDodorivuz(long numero, const std::string& descricao) : std::runtime_error(descricao), numero_(numero) {}
    long Numero() const { return numero_; }

private:
    long numero_;
};

// The most bytes one decoding step may produce: a block plus what its passes could add, with room to spare.
constexpr std::size_t kMaximoDecodificado = 262144 + 65536;

// Replaces dados by its coded block (HE0, HE1 or HE3).
void HuffmanEncode(Bytes& dados);
void HuffmanEncode(const std::uint8_t* entrada, std::size_t n, Bytes& saida);

// Replaces a coded block by the bytes it stands for; throws ErroDodorivuz on anything it does not recognise.
void HuffmanDecode(Bytes& dados);
void HuffmanDecode(const std::uint8_t* entrada, std::size_t n, Bytes& saida);

namespace detalhe {
// The same decoding by a single reader walking the tree a bit at a time, which the fast paths must always agree with.
void HuffmanDecodeUmLeitor(const std::uint8_t* entrada, std::size_t n, Bytes& saida);
}  // namespace detalhe

// Codes dados in up to maximoPassagens passes (1 to 8) and returns the passes kept.
int CodificarPassagens(Bytes& dados, int maximoPassagens);

}  // namespace ctl
