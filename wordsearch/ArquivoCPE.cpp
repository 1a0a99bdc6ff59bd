// The word search's saved game: writing its elements, and reading them back into a checked temporary.
#include "wordsearch/ArquivoCPE.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "controls/Contato.h"
#include "controls/SalvarJogo.h"
#include "controls/TabelaRecordes.h"
#include "platform/ArquivoPequeno.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"

namespace ruvuzeze {

namespace {

// Element numbers of the layout; n is the word number, c the column and r the row.
constexpr int ElementoTamanhoGrade = 7;
constexpr int ElementoPalavra(int n) { return 10 + 8 * (n - 1); }
constexpr int ElementoCelula(int c, int r) { return 250 + LinhasGrande * (c - 1) + (r - 1); }
constexpr int ElementoDecorridos = 800;
constexpr int ElementoAchadas = 801;
constexpr int ElementoDificuldade = 802;
constexpr int ElementoVerdadeiro = 803;
constexpr int ElementoContatos = 804;
constexpr int SegundosPorDia = 86400;
// Hints move the start back by minutes; no game lasts ten days, and a bigger number would overflow the clock.
constexpr float MaiorDecorrido = 10.0f * SegundosPorDia;
// The texts of the layout: signature, date, path, grid size, the words, the contact texts.
constexpr qint64 TextosCPE = 4 + NumPalavras + 6;
// No file the layout accepts is longer: every text at its longest, every other element at its widest.
constexpr qint64 MaiorArquivoCPE = TextosCPE * (2 + 2 + 0xFFFF) + (ElementosCPE - TextosCPE) * (2 + 4);

QString ComEspacos(QLatin1String texto) { return u' ' + QString(texto) + u' '; }

// The type every element the reader uses must have; the grid size may be missing in older files.
bool TiposConferem(const plat::JogoSalvo& e) {
    const auto tipo = [&e](int i) { return e(i).Type(); };
    if (tipo(1) != plat::vbString) return false;
    if (tipo(ElementoTamanhoGrade) != plat::vbString && tipo(ElementoTamanhoGrade) != plat::vbEmpty) return false;
    for (int n = 1; n <= NumPalavras; ++n) {
        const int base = ElementoPalavra(n);
        if (tipo(base) != plat::vbString || tipo(base + 7) != plat::vbBoolean) return false;
        for (int k = 1; k <= 6; ++k)
            if (tipo(base + k) != plat::vbByte) return false;
    }
    for (int i = ElementoCelula(1, 1); i < ElementoDecorridos; ++i)
        if (tipo(i) != plat::vbByte) return false;
    return tipo(ElementoDecorridos) == plat::vbSingle && tipo(ElementoAchadas) == plat::vbByte &&
           tipo(ElementoDificuldade) == plat::vbByte;
}

// The word lies on the grid along its direction, from its first cell to its last, one cell per letter, and the
// grid spells it there: the cells hold its letters as the grid stores them, one code-page byte each.
bool PalavraNaGrade(const PalavraCP& p, const GradeLetras& grade, int colunas, int linhas) {
    if (p.Direcao < 1 || p.Direcao > 8 || p.Tamanho < 1 || p.Palavra.size() != p.Tamanho) return false;
    const PassoCP passo = PassoDaDirecao(p.Direcao);
    const auto dentro = [&](int c, int r) { return c >= 1 && c <= colunas && r >= 1 && r <= linhas; };
    const int passos = p.Tamanho - 1;
    if (!dentro(p.ColunaInicial, p.LinhaInicial) || !dentro(p.ColunaFinal, p.LinhaFinal) ||
        p.ColunaFinal != p.ColunaInicial + passos * passo.Coluna || p.LinhaFinal != p.LinhaInicial + passos * passo.Linha)
        return false;
    const QByteArray letras = plat::ToCp1252(p.Palavra);
    if (letras.size() != p.Tamanho) return false;
    for (int k = 0; k <= passos; ++k)
        if (grade(p.ColunaInicial + k * passo.Coluna, p.LinhaInicial + k * passo.Linha) !=
            static_cast<std::uint8_t>(letras[k]))
            return false;
    return true;
}

bool Consistente(const JogoCPE& jogo) {
    if (jogo.Dificuldade < 1 || jogo.Dificuldade > 3) return false;
    if (!std::isfinite(jogo.SegundosDecorridos) || jogo.SegundosDecorridos < 0 ||
        jogo.SegundosDecorridos > MaiorDecorrido)
        return false;
    const int colunas = jogo.GradeGrande ? ColunasGrande : ColunasPequena;
    const int linhas = jogo.GradeGrande ? LinhasGrande : LinhasPequena;
    const bool palavrasNaGrade = std::all_of(jogo.RuvuzezeCP.begin(), jogo.RuvuzezeCP.end(),
                                             [&](const PalavraCP& p) { return PalavraNaGrade(p, jogo.GradeCP, colunas, linhas); });
    const auto achadas =
        std::count_if(jogo.RuvuzezeCP.begin(), jogo.RuvuzezeCP.end(), [](const PalavraCP& p) { return p.Achou; });
    return palavrasNaGrade && achadas == jogo.RuvuzezeAchadas;
}

std::optional<JogoCPE> LerJogo(const plat::JogoSalvo& e) {
    if (!TiposConferem(e)) return std::nullopt;
    JogoCPE jogo;
    const QString tamanho = e(ElementoTamanhoGrade).ToText();
    jogo.GradeGrande = tamanho.isEmpty() || tamanho == QLatin1String("Grande");
    for (int n = 1; n <= NumPalavras; ++n) {
        const int base = ElementoPalavra(n);
        PalavraCP& p = jogo.RuvuzezeCP(n);
        p.Palavra = e(base).ToText();
        p.ColunaInicial = e(base + 1).ToByte();
        p.LinhaInicial = e(base + 2).ToByte();
        p.ColunaFinal = e(base + 3).ToByte();
        p.LinhaFinal = e(base + 4).ToByte();
        p.Direcao = e(base + 5).ToByte();
        p.Tamanho = e(base + 6).ToByte();
        p.Achou = e(base + 7).ToBoolean();
    }
    for (int c = 1; c <= ColunasGrande; ++c)
        for (int r = 1; r <= LinhasGrande; ++r) jogo.GradeCP(c, r) = e(ElementoCelula(c, r)).ToByte();
    float decorridos = e(ElementoDecorridos).ToSingle();
    // A game saved after midnight that began before it stored a negative time: it counts on into the next day.
    if (decorridos < 0) decorridos += SegundosPorDia;
    jogo.SegundosDecorridos = decorridos;
    jogo.RuvuzezeAchadas = e(ElementoAchadas).ToByte();
    jogo.Dificuldade = e(ElementoDificuldade).ToByte();
    if (!Consistente(jogo)) return std::nullopt;
    return jogo;
}

// The signature first, then the whole array.
LeituraCPE Ler(const QString& assinatura, const std::function<plat::JogoSalvo()>& carregar) {
    LeituraCPE leitura;
    if (assinatura != QLatin1String(AssinaturaAceitaCPE)) return leitura;
    leitura.resultado = ResultadoLeituraCPE::Danificado;
    try {
        leitura.jogo = LerJogo(carregar());
    } catch (const std::exception&) {
        return leitura;
    }
    if (leitura.jogo) leitura.resultado = ResultadoLeituraCPE::Carregado;
    return leitura;
}

}  // namespace

JogoCPE JogoAtualCPE(const CPmodulo& modulo, float agora) {
    JogoCPE jogo;
    jogo.RuvuzezeCP = modulo.RuvuzezeCP;
    for (int c = 1; c <= ColunasGrande; ++c)
        for (int r = 1; r <= LinhasGrande; ++r) jogo.GradeCP(c, r) = modulo.GradeCP(c, r);
    jogo.GradeGrande = modulo.GradeGrande;
    jogo.SegundosDecorridos = static_cast<float>(ctl::TempoDecorrido(agora, modulo.TempoInicial));
    jogo.RuvuzezeAchadas = modulo.RuvuzezeAchadas;
    jogo.Dificuldade = modulo.Dificuldade;
    return jogo;
}

void InstalarJogoCPE(CPmodulo& modulo, const JogoCPE& jogo, float agora) {
    modulo.RuvuzezeCP = jogo.RuvuzezeCP;
    for (int c = 1; c <= ColunasGrande; ++c)
        for (int r = 1; r <= LinhasGrande; ++r) modulo.GradeCP(c, r) = jogo.GradeCP(c, r);
    modulo.GradeGrande = jogo.GradeGrande;
    modulo.TempoInicial = agora - jogo.SegundosDecorridos;
    modulo.RuvuzezeAchadas = jogo.RuvuzezeAchadas;
    modulo.Dificuldade = jogo.Dificuldade;
}

void PreencherCPE(plat::JogoSalvo& e, const JogoCPE& jogo) {
    using plat::Variant;
    e(ElementoTamanhoGrade) = Variant::Text(jogo.GradeGrande ? QStringLiteral("Grande") : QStringLiteral("Pequeno"));
    for (int n = 1; n <= NumPalavras; ++n) {
        const int base = ElementoPalavra(n);
        const PalavraCP& p = jogo.RuvuzezeCP(n);
        e(base) = Variant::Text(p.Palavra);
        e(base + 1) = Variant::Byte(p.ColunaInicial);
        e(base + 2) = Variant::Byte(p.LinhaInicial);
        e(base + 3) = Variant::Byte(p.ColunaFinal);
        e(base + 4) = Variant::Byte(p.LinhaFinal);
        e(base + 5) = Variant::Byte(p.Direcao);
        e(base + 6) = Variant::Byte(p.Tamanho);
        e(base + 7) = Variant::Boolean(p.Achou);
    }
    // The whole big grid is kept, also for a small-grid game.
    for (int c = 1; c <= ColunasGrande; ++c)
        for (int r = 1; r <= LinhasGrande; ++r) e(ElementoCelula(c, r)) = Variant::Byte(jogo.GradeCP(c, r));
    e(ElementoDecorridos) = Variant::Single(jogo.SegundosDecorridos);
    e(ElementoAchadas) = Variant::Byte(jogo.RuvuzezeAchadas);
    e(ElementoDificuldade) = Variant::Byte(jogo.Dificuldade);
    e(ElementoVerdadeiro) = Variant::Boolean(true);
    const QLatin1String contatos[] = {ctl::Contato::Fabricante, ctl::Contato::Email,    ctl::Contato::Web,
                                      ctl::Contato::Telefone,   ctl::Contato::Telefone, ctl::Contato::Telefone};
    for (int i = 0; i < 6; ++i) e(ElementoContatos + i) = Variant::Text(ComEspacos(contatos[i]));
}

plat::JogoSalvo MontarCPE(const JogoCPE& jogo, const QString& arquivoAtual, const QDateTime& quando) {
    return ctl::MontarJogoSalvo(QString::fromLatin1(AssinaturaCPE), ElementosCPE, arquivoAtual, quando,
                                [&jogo](plat::JogoSalvo& e) { PreencherCPE(e, jogo); });
}

LeituraCPE DecodificarCPE(QByteArrayView bytes) {
    return Ler(plat::ReadSignature(bytes, LarguraAssinaturaCPE),
               [bytes] { return plat::JogoSalvo::Decode(bytes, ElementosCPE); });
}

LeituraCPE LerArquivoCPE(const QString& caminho) {
    QString assinatura;
    try {
        assinatura = plat::ReadSignatureFromFile(caminho, LarguraAssinaturaCPE);
    } catch (const plat::Error&) {
        return LeituraCPE{ResultadoLeituraCPE::Danificado, std::nullopt};
    }
    return Ler(assinatura, [&caminho] {
        // Only what the array can span is read, so a huge file named ".cpe" costs no more memory than a real one.
        const plat::ArquivoLido lido = plat::LerInicioDeArquivo(caminho, MaiorArquivoCPE);
        if (!lido.Ok()) throw plat::RuntimeError(plat::errPathFileAccess, lido.erro);
        return plat::JogoSalvo::Decode(lido.bytes, ElementosCPE);
    });
}

}  // namespace ruvuzeze
