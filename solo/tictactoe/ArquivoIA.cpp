// Reading and writing the learning file.
#include "solo/tictactoe/ArquivoIA.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/MotivoErro.h"

namespace dadid {

namespace {

bool PartidaReal(std::int32_t codigo) {
    if (codigo < 1 || codigo > 987654321) return false;
    unsigned vistos = 0;
    for (; codigo > 0; codigo /= 10) {
        const int d = codigo % 10;
        if (d == 0 || (vistos & (1u << d))) return false;
        vistos |= 1u << d;
    }
    return true;
}

// The moves, replayed from an empty board, end in a line of three for the side of the table and make none before.
bool VitoriaDaTabela(std::int32_t codigo, int tabela) {
    const std::string partida = std::to_string(codigo);
    if ((partida.size() % 2 == 1) != (tabela == 1)) return false;
    Celulas celulas{};
    for (size_t k = 0; k < partida.size(); ++k) {
        celulas[static_cast<size_t>(partida[k] - '1')] = static_cast<std::uint8_t>(k % 2 == 0 ? SimboloX : SimboloO);
        if (VerLinha(celulas).has_value() != (k + 1 == partida.size())) return false;
    }
    return true;
}

// Drops the entries of table t that no game could have stored; the others move up in their order.
void ManterVitorias(TabelaIA& tabela, int t) {
    const int n = tabela.Quantidade(t);
    int mantidas = 0;
    for (int i = 1; i <= n; ++i)
        if (VitoriaDaTabela(tabela.Registro(t, i).codigo, t)) tabela.Registro(t, ++mantidas) = tabela.Registro(t, i);
    for (int i = mantidas + 1; i <= n; ++i) tabela.Registro(t, i) = {};
    tabela.Registro(t, 0).contagem = static_cast<std::int16_t>(mantidas);
}

}  // namespace

std::unique_ptr<TabelaIA> DecodificarIA(QByteArrayView bytes) {
    if (bytes.size() != TamanhoArquivoIA) return nullptr;
    auto tabela = std::make_unique<TabelaIA>();
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    for (int i = 0; i <= MaxEntradas; ++i)
        for (int t = 1; t <= 2; ++t) {
            const uchar* r = p + PosicaoRegistro(t, i);
            tabela->Registro(t, i) = {qFromLittleEndian<qint32>(r), qFromLittleEndian<qint16>(r + 4)};
        }
    for (int t = 1; t <= 2; ++t) {
        const int n = tabela->Quantidade(t);
        if (n < 0 || n > MaxEntradas) return nullptr;
        for (int i = 1; i <= n; ++i) {
            const RegistroIA& r = tabela->Registro(t, i);
            if (!PartidaReal(r.codigo) || r.contagem < 1 || r.contagem > MaxContagem) return nullptr;
        }
    }
    for (int t = 1; t <= 2; ++t) ManterVitorias(*tabela, t);
    return tabela;
}

QByteArray CodificarIA(const TabelaIA& tabela) {
    QByteArray bytes(TamanhoArquivoIA, '\0');
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    for (int i = 0; i <= MaxEntradas; ++i)
        for (int t = 1; t <= 2; ++t) {
            uchar* r = p + PosicaoRegistro(t, i);
            qToLittleEndian<qint32>(tabela.Registro(t, i).codigo, r);
            qToLittleEndian<qint16>(tabela.Registro(t, i).contagem, r + 4);
        }
    return bytes;
}

LeituraIA LerIA(const QString& caminho, TabelaIA& tabela) {
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, TamanhoArquivoIA);
    if (lido.falha == plat::ArquivoLido::Falha::NaoExiste) {
        tabela.Esvaziar();
        // Learning goes on in memory when the folder cannot take the file; the exit reports the failure.
        return SalvarIA(caminho, tabela) ? LeituraIA::Criada : LeituraIA::NaoCriada;
    }
    auto lida = lido.Ok() ? DecodificarIA(lido.bytes) : nullptr;
    if (!lida) {
        tabela.Esvaziar();
        return LeituraIA::Invalida;
    }
    tabela = *lida;
    return LeituraIA::Lida;
}

bool GuardarDanificado(const QString& caminho, QString* erro) {
    const QByteArray origem = QFile::encodeName(caminho);
    if (::rename(origem.constData(), QFile::encodeName(caminho + SufixoDanificado).constData()) == 0 || errno == ENOENT)
        return true;
    if (erro) *erro = plat::MotivoDoErro(errno);
    return false;
}

bool SalvarIA(const QString& caminho, const TabelaIA& tabela, QString* erro) {
    return plat::ReplaceFile(caminho, CodificarIA(tabela), erro);
}

}  // namespace dadid
