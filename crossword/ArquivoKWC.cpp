// The crossword's saved game: writing its elements, and reading them back into a checked temporary.
#include "crossword/ArquivoKWC.h"


#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "controls/Contato.h"
#include "controls/SalvarJogo.h"
#include "platform/ArquivoPequeno.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

// Element numbers of the layout; w is the word number, c the column and r the row.
constexpr int ElementoPalavra(int w) { return 10 * w; }
constexpr int ElementoSolucao(int c, int r) { return 269 + (Linhas + 1) * (c - 1) + r; }
constexpr int ElementoDigitada(int c, int r) { return 867 + Linhas * (c - 1) + r; }
constexpr int ElementoSocorro(int c, int r) { return 1422 + Linhas * (c - 1) + r; }
constexpr int ElementoDecorridos = 1418;
constexpr int ElementoRestantes = 1419;
constexpr int ElementoDificuldade = 1420;
constexpr int ElementoSolucaoExibida = 1421;
constexpr int ElementoVerdadeiro = 1422;
constexpr int ElementoContatos = 1973;
// The texts of the layout: signature, date, path, six per word, the contact texts.
constexpr qint64 TextosKWC = 3 + 6 * NumRuvuzeze + 6;
// No file the layout accepts is longer: every text at its longest, every other element at its widest.
constexpr qint64 MaiorArquivoKWC = TextosKWC * (2 + 2 + 0xFFFF) + (ElementosKWC - TextosKWC) * (2 + 4);

// The type code the layout gives element i; words fill 10..269, ten elements each.
plat::VarType TipoEsperado(int i) {
    if (i <= 3) return plat::vbString;
    if (i <= 9) return plat::vbEmpty;
    if (i < ElementoSolucao(1, 1)) {
        switch (i % 10) {
        case 2: case 3: case 5: return plat::vbInteger;
        case 4: case 9: return plat::vbBoolean;
        default: return plat::vbString;
        }
    }
    if (i < ElementoDecorridos) return plat::vbByte;
    if (i == ElementoDecorridos) return plat::vbSingle;
    if (i == ElementoRestantes || i == ElementoDificuldade) return plat::vbByte;
    if (i == ElementoSolucaoExibida || i == ElementoVerdadeiro) return plat::vbBoolean;
    if (i < ElementoContatos) return plat::vbByte;
    if (i < ElementoContatos + 6) return plat::vbString;
    return plat::vbEmpty;
}

// The letters lie on the board, the mark and end cells within the solution grid's stored border.
bool DentroDoTabuleiro(const PalavraColocada& p) {
    if (p.Tamanho < 1 || p.PalavraOriginal.size() != p.Tamanho || p.RuvuzezEemAcentos.size() != p.Tamanho) return false;
    const Celula identificador = CelulaIdentificador(p);
    const Celula primeira = CelulaLetra(p, 1);
    const Celula ultima = CelulaLetra(p, p.Tamanho);
    return identificador.Coluna >= 1 && identificador.Linha >= 1 && primeira.Coluna >= 1 && primeira.Linha >= 1 &&
           ultima.Coluna <= Colunas && ultima.Linha <= Linhas;
}

enum TipoCelula : std::uint8_t { Livre = 0, Letra = 1, Marca = 2 };

// The words, the three grids and the counters tell one story; anything else is a damaged file.
bool Consistente(const JogoKWC& jogo) {
    if (jogo.Dificuldade < 1 || jogo.Dificuldade > 3 || !std::isfinite(jogo.SegundosDecorridos)) return false;
    const auto pendentes = std::count(jogo.Resolvidas.begin(), jogo.Resolvidas.end(), false);
    if (jogo.RuvuzezeRestantes != pendentes) return false;

    // What the words say each cell is.
    Grade tipo = NovaGradeSolucao();
    Grade letra = NovaGradeSolucao();
    for (const PalavraColocada& p : jogo.RuvuzezeColocadas) {
        if (!DentroDoTabuleiro(p)) return false;
        for (const Celula marca : {CelulaIdentificador(p), CelulaFinal(p)}) {
            if (tipo(marca.Coluna, marca.Linha) != Livre) return false;
            tipo(marca.Coluna, marca.Linha) = Marca;
        }
        for (int i = 1; i <= p.Tamanho; ++i) {
            const Celula c = CelulaLetra(p, i);
            const std::uint8_t codigo = CodigoLetra(p.PalavraOriginal[i - 1]);
            if (!EhLetra(codigo) || tipo(c.Coluna, c.Linha) == Marca) return false;
            if (tipo(c.Coluna, c.Linha) == Letra && letra(c.Coluna, c.Linha) != codigo) return false;
            tipo(c.Coluna, c.Linha) = Letra;
            letra(c.Coluna, c.Linha) = codigo;
        }
    }

    for (int c = 1; c <= Colunas + 1; ++c) {
        for (int r = 1; r <= Linhas + 1; ++r) {
            const std::uint8_t solucao = jogo.GradeSolucao(c, r);
            switch (tipo(c, r)) {
            case Livre: if (solucao != 0) return false; break;
            case Letra: if (solucao != letra(c, r)) return false; break;
            default: if (!EhIdentificador(solucao)) return false; break;
            }
            if (c > Colunas || r > Linhas) continue;
            const std::uint8_t socorro = jogo.GradeSocorro(c, r);
            if (socorro != 0 && (socorro != CelulaSocorro || tipo(c, r) != Letra)) return false;
            if (jogo.GradeDigitada(c, r) != 0 && tipo(c, r) != Letra) return false;
        }
    }

    // A recorded letter is the plain letter of its cell, as a solved word or help leaves it.
    for (const PalavraColocada& p : jogo.RuvuzezeColocadas) {
        for (int i = 1; i <= p.Tamanho; ++i) {
            const Celula c = CelulaLetra(p, i);
            const std::uint8_t digitada = jogo.GradeDigitada(c.Coluna, c.Linha);
            if (digitada != 0 && digitada != CodigoLetra(p.RuvuzezEemAcentos[i - 1]) &&
                digitada != CodigoLetra(SemAcentos(p.PalavraOriginal.mid(i - 1, 1))[0]))
                return false;
        }
    }
    return true;
}

std::optional<JogoKWC> LerJogo(const plat::JogoSalvo& e) {
    for (int i = 1; i <= ElementosKWC; ++i)
        if (e(i).Type() != TipoEsperado(i)) return std::nullopt;

    JogoKWC jogo;
    jogo.RuvuzezeColocadas.Redimensionar(NumRuvuzeze);
    for (int w = 1; w <= NumRuvuzeze; ++w) {
        const int base = ElementoPalavra(w);
        PalavraColocada& p = jogo.RuvuzezeColocadas(w);
        p.PalavraOriginal = e(base).ToText();
        p.RuvuzezEemAcentos = e(base + 1).ToText();
        p.Coluna = e(base + 2).ToInteger();
        p.Linha = e(base + 3).ToInteger();
        p.Horizontal = e(base + 4).ToBoolean();
        p.Tamanho = e(base + 5).ToInteger();
        p.Dica1 = e(base + 6).ToText();
        p.Dica2 = e(base + 7).ToText();
        p.Dica3 = e(base + 8).ToText();
        jogo.Resolvidas(w) = e(base + 9).ToBoolean();
    }
    jogo.GradeSolucao = NovaGradeSolucao();
    jogo.GradeDigitada = NovaGradeJogo();
    jogo.GradeSocorro = NovaGradeJogo();
    for (int c = 1; c <= Colunas + 1; ++c)
        for (int r = 1; r <= Linhas + 1; ++r) jogo.GradeSolucao(c, r) = e(ElementoSolucao(c, r)).ToByte();
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            jogo.GradeDigitada(c, r) = e(ElementoDigitada(c, r)).ToByte();
            jogo.GradeSocorro(c, r) = e(ElementoSocorro(c, r)).ToByte();
        }
    }
    jogo.SegundosDecorridos = e(ElementoDecorridos).ToSingle();
    jogo.RuvuzezeRestantes = e(ElementoRestantes).ToByte();
    jogo.Dificuldade = e(ElementoDificuldade).ToByte();
    jogo.SolucaoExibida = e(ElementoSolucaoExibida).ToBoolean();
    if (!Consistente(jogo)) return std::nullopt;
    return jogo;
}

// The signature first, then the whole array, as the reader of every version did.
LeituraKWC Ler(const QString& assinatura, const std::function<plat::JogoSalvo()>& carregar) {
    LeituraKWC leitura;
    const bool aceita = std::any_of(AssinaturasAceitas.begin(), AssinaturasAceitas.end(),
                                    [&](const char* aceitavel) { return assinatura == QLatin1String(aceitavel); });
    if (!aceita) return leitura;
    leitura.versaoAnterior = !assinatura.endsWith(QLatin1String("8.0"));
    leitura.resultado = ResultadoLeituraKWC::Danificado;
    try {
        leitura.jogo = LerJogo(carregar());
    } catch (const std::exception&) {
        return leitura;
    }
    if (leitura.jogo) leitura.resultado = ResultadoLeituraKWC::Carregado;
    return leitura;
}

}  // namespace

JogoKWC JogoAtual(const ZadoriraModulo& modulo, float agora) {
    if (modulo.RuvuzezeColocadas.Tamanho() != NumRuvuzeze || modulo.GradeSolucao.Vazia() ||
        modulo.GradeDigitada.Vazia() || modulo.GradeSocorro.Vazia())
        throw std::logic_error("no crossword on the board");
    JogoKWC jogo;
    jogo.RuvuzezeColocadas = modulo.RuvuzezeColocadas;
    jogo.Resolvidas = modulo.Resolvidas;
    jogo.GradeSolucao = modulo.GradeSolucao;
    jogo.GradeDigitada = modulo.GradeDigitada;
    jogo.GradeSocorro = modulo.GradeSocorro;
    jogo.SegundosDecorridos = agora - modulo.TempoInicial;
    jogo.RuvuzezeRestantes = modulo.RuvuzezeRestantes;
    jogo.Dificuldade = modulo.Dificuldade;
    jogo.SolucaoExibida = modulo.SolucaoExibida;
    return jogo;
}

void InstalarJogo(ZadoriraModulo& modulo, JogoKWC jogo, float agora) {
    modulo.RuvuzezeColocadas = std::move(jogo.RuvuzezeColocadas);
    modulo.Resolvidas = jogo.Resolvidas;
    modulo.GradeSolucao = std::move(jogo.GradeSolucao);
    modulo.GradeDigitada = std::move(jogo.GradeDigitada);
    modulo.GradeSocorro = std::move(jogo.GradeSocorro);
    modulo.TempoInicial = agora - jogo.SegundosDecorridos;
    modulo.RuvuzezeRestantes = jogo.RuvuzezeRestantes;
    modulo.Dificuldade = jogo.Dificuldade;
    modulo.SolucaoExibida = jogo.SolucaoExibida;
}

void PreencherKWC(plat::JogoSalvo& e, const JogoKWC& jogo) {
    using plat::Variant;
    for (int w = 1; w <= NumRuvuzeze; ++w) {
        const int base = ElementoPalavra(w);
        const PalavraColocada& p = jogo.RuvuzezeColocadas(w);
        e(base) = Variant::Text(p.PalavraOriginal);
        e(base + 1) = Variant::Text(p.RuvuzezEemAcentos);
        e(base + 2) = Variant::Integer(p.Coluna);
        e(base + 3) = Variant::Integer(p.Linha);
        e(base + 4) = Variant::Boolean(p.Horizontal);
        e(base + 5) = Variant::Integer(p.Tamanho);
        e(base + 6) = Variant::Text(p.Dica1);
        e(base + 7) = Variant::Text(p.Dica2);
        e(base + 8) = Variant::Text(p.Dica3);
        e(base + 9) = Variant::Boolean(jogo.Resolvidas(w));
    }
    for (int c = 1; c <= Colunas + 1; ++c)
        for (int r = 1; r <= Linhas + 1; ++r) e(ElementoSolucao(c, r)) = Variant::Byte(jogo.GradeSolucao(c, r));
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            e(ElementoDigitada(c, r)) = Variant::Byte(jogo.GradeDigitada(c, r));
            e(ElementoSocorro(c, r)) = Variant::Byte(jogo.GradeSocorro(c, r));
        }
    }
    e(ElementoDecorridos) = Variant::Single(jogo.SegundosDecorridos);
    e(ElementoRestantes) = Variant::Byte(jogo.RuvuzezeRestantes);
    e(ElementoDificuldade) = Variant::Byte(jogo.Dificuldade);
    e(ElementoSolucaoExibida) = Variant::Boolean(jogo.SolucaoExibida);
    e(ElementoVerdadeiro) = Variant::Boolean(true);
    // The maker's web and e-mail addresses, the same the About box shows, three times each.
    for (int i = 0; i < 6; i += 2) {
        e(ElementoContatos + i) = Variant::Text(ctl::Contato::Web);
        e(ElementoContatos + i + 1) = Variant::Text(ctl::Contato::Email);
    }
}

plat::JogoSalvo MontarKWC(const JogoKWC& jogo, const QString& arquivoAtual, const QDateTime& quando) {
    return ctl::MontarJogoSalvo(QString::fromLatin1(AssinaturaKWC), ElementosKWC, arquivoAtual, quando,
                                [&jogo](plat::JogoSalvo& e) { PreencherKWC(e, jogo); });
}

LeituraKWC DecodificarKWC(QByteArrayView bytes) {
    return Ler(plat::ReadSignature(bytes, LarguraAssinaturaKWC),
               [bytes] { return plat::JogoSalvo::Decode(bytes, ElementosKWC); });
}

LeituraKWC LerArquivoKWC(const QString& caminho) {
    QString assinatura;
    try {
        assinatura = plat::ReadSignatureFromFile(caminho, LarguraAssinaturaKWC);
    } catch (const plat::Error&) {
        return LeituraKWC{ResultadoLeituraKWC::Danificado, false, std::nullopt};
    }
    return Ler(assinatura, [&caminho] {
        // Only what the array can span is read, so a huge file named ".kwc" costs no more memory than a real one.
        const plat::ArquivoLido lido = plat::LerInicioDeArquivo(caminho, MaiorArquivoKWC);
        if (!lido.Ok()) throw plat::RuntimeError(plat::errPathFileAccess, lido.erro);
        return plat::JogoSalvo::Decode(lido.bytes, ElementosKWC);
    });
}

}  // namespace zadorira
