// The restore's block loop. Blocks are coded and enciphered each on its own, so once a block is read it can be
// decoded apart from the others: reading stays in order, decoding runs on several threads, and the caller's
// thread replays each block's events in archive order, so nothing it sees depends on how many threads ran.
#include "controls/DodorivuzRestauro.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "controls/DodorivuzFormato.h"

namespace ctl {

namespace {

// One block as read: its stored bytes (in dados, or where the archive lies in memory) and head, or the archive's end,
// or the error that reading it raised.
struct BlocoLido {
    Bytes dados;
    const std::uint8_t* entrada = nullptr;
    std::size_t tamanho = 0;
    int passagens = 0;
    std::uint64_t posicao = 0;  // archive bytes read once the block was
    bool fim = false;
    std::exception_ptr erroLeitura;
};

// Up to n bytes at posicao: where they lie in memory, or read into sala.
std::size_t Trazer(const Restauro& r, std::uint64_t posicao, std::uint8_t* sala, std::size_t n, const std::uint8_t*& onde) {
    if (!r.memoria) {
        onde = sala;
        return r.ler(sala, n);
    }
    onde = r.memoria + std::min(posicao, r.tamanho);
    return std::size_t(std::min<std::uint64_t>(n, r.tamanho - std::min(posicao, r.tamanho)));
}

// Reads the next block; throws what reading throws. posicao is the archive bytes read so far.
void LerBloco(const Restauro& r, std::uint64_t& posicao, BlocoLido& bloco) {
    std::uint8_t sala[kTamanhoCabecalhoBloco];
    const std::uint8_t* cabeca = nullptr;
    const std::size_t n = Trazer(r, posicao, sala, sizeof sala, cabeca);
    if (n == 0) {
        bloco.fim = true;
        return;
    }
    if (n < sizeof sala) FalhaArquivoIncompleto();
    posicao += n;
    const CabecalhoBloco cab = LerCabecalhoBloco(cabeca, r.tamanho > posicao ? r.tamanho - posicao : 0);
    if (!r.memoria) bloco.dados.resize(cab.tamanho);
    if (Trazer(r, posicao, bloco.dados.data(), cab.tamanho, bloco.entrada) != cab.tamanho) FalhaArquivoIncompleto();
    posicao += cab.tamanho;
    bloco.tamanho = cab.tamanho;
    bloco.passagens = cab.passagens;
    bloco.posicao = posicao;
}

bool RestaurarUmFio(const Restauro& r, const EstadoRC4* cifra) {
    std::uint64_t posicao = r.lidos;
    BlocoLido bloco;
    Bytes rascunho;
    for (;;) {
        LerBloco(r, posicao, bloco);
        if (bloco.fim) return true;
        if (r.progresso(bloco.posicao)) return false;
        DecodificarBloco(bloco.entrada, bloco.tamanho, bloco.passagens, cifra, bloco.dados, rascunho);
        r.escrever(bloco.dados.data(), bloco.dados.size());
    }
}

// The blocks in flight: a ring of places, read in order by whichever thread is free, decoded by that thread, and
// taken in order by the caller's thread.
class Oficina {
public:
    Oficina(const Restauro& r, const EstadoRC4* cifra, int trabalhadores)
        : r_(r), cifra_(cifra), vagas_(std::size_t(trabalhadores + 2)), posicao_(r.lidos) {
        fios_.reserve(std::size_t(trabalhadores));
        for (int i = 0; i < trabalhadores; ++i) fios_.emplace_back([this] { Trabalhar(); });
    }

    ~Oficina() {
        {
            const std::lock_guard trava(m_);
            parar_ = true;
        }
        cvTrabalho_.notify_all();
        for (auto& fio : fios_) fio.join();
    }

    Oficina(const Oficina&) = delete;
    Oficina& operator=(const Oficina&) = delete;

    bool Restaurar() {
        for (std::uint64_t k = 0;; ++k) {
            Vaga& v = vagas_[k % vagas_.size()];
            {
                // While its block is not ready the caller's thread takes on blocks itself, so that a machine whose
                // cores are all busy still restores at least as fast as on one thread.
                std::unique_lock trava(m_);
                while (!v.pronta)
                    if (!UmBloco(trava)) cvPronto_.wait(trava);
            }
            // The same sequence as one thread: a failed read before the block's event, a failed decoding after it.
            if (v.bloco.erroLeitura) std::rethrow_exception(v.bloco.erroLeitura);
            if (v.bloco.fim) return true;
            if (r_.progresso(v.bloco.posicao)) return false;
            if (v.erro) std::rethrow_exception(v.erro);
            r_.escrever(v.bloco.dados.data(), v.bloco.dados.size());
            {
                const std::lock_guard trava(m_);
                v.pronta = false;
                ++entregues_;
            }
            cvTrabalho_.notify_one();
        }
    }

private:
    struct Vaga {
        BlocoLido bloco;
        Bytes rascunho;
        std::exception_ptr erro;
        bool pronta = false;
    };

    bool HaBlocoParaLer() const { return !acabou_ && lidos_ < entregues_ + vagas_.size(); }

    // Reads the next block (in order, under the lock) and decodes it (outside); false when there is none to take.
    bool UmBloco(std::unique_lock<std::mutex>& trava) {
        if (!HaBlocoParaLer()) return false;
        Vaga& v = vagas_[lidos_ % vagas_.size()];
        ++lidos_;
        v.bloco.fim = false;
        v.bloco.erroLeitura = nullptr;
        v.erro = nullptr;
        try {
            LerBloco(r_, posicao_, v.bloco);
        } catch (...) {
            v.bloco.erroLeitura = std::current_exception();
        }
        if (v.bloco.fim || v.bloco.erroLeitura) {
            acabou_ = true;
        } else {
            trava.unlock();
            try {
                DecodificarBloco(v.bloco.entrada, v.bloco.tamanho, v.bloco.passagens, cifra_, v.bloco.dados,
                                 v.rascunho);
            } catch (...) {
                v.erro = std::current_exception();
            }
            trava.lock();
            // Nothing after a damaged block is ever handed over.
            if (v.erro) acabou_ = true;
        }
        v.pronta = true;
        cvPronto_.notify_one();
        return true;
    }

    void Trabalhar() {
        std::unique_lock trava(m_);
        for (;;) {
            cvTrabalho_.wait(trava, [&] { return parar_ || HaBlocoParaLer(); });
            if (parar_) return;
            UmBloco(trava);
        }
    }

    const Restauro& r_;
    const EstadoRC4* cifra_;
    std::vector<Vaga> vagas_;
    std::vector<std::thread> fios_;
    std::mutex m_;
    std::condition_variable cvTrabalho_;
    std::condition_variable cvPronto_;
    std::uint64_t posicao_;
    std::uint64_t lidos_ = 0;
    std::uint64_t entregues_ = 0;
    bool acabou_ = false;
    bool parar_ = false;
};

}  // namespace

bool RestaurarBlocos(const Restauro& restauro, EstadoRC4& rc4, const std::string& senha, int trabalhadores) {
    // The schedule is made here once, so the threads only read it.
    const EstadoRC4* cifra = nullptr;
    if (!senha.empty()) {
        rc4.RC4Chave(senha);
        cifra = &rc4;
    }
    if (trabalhadores <= 1) return RestaurarUmFio(restauro, cifra);
    Oficina oficina(restauro, cifra, trabalhadores);
    return oficina.Restaurar();
}

int TrabalhadoresPara(std::uint64_t tamanhoArquivo) {
    // A thread for every stored block or so, besides the caller's, which decodes too. Past four the blocks' memory
    // traffic, not the decoding, sets the pace, and a shared machine gives the extra threads little time anyway.
    const auto nucleos = std::max(1u, std::thread::hardware_concurrency());
    const std::uint64_t blocos = tamanhoArquivo / (kTamanhoBloco / 2);
    if (blocos < 2 || nucleos < 2) return 1;
    return int(std::min<std::uint64_t>({blocos, nucleos - 1, 4}));
}

}  // namespace ctl
