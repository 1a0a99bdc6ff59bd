// Picking a word and typing it.
#include "crossword/Digitacao.h"

#include "crossword/Tabuleiro.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

bool NoRetangulo(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

int Palavras(const ZadoriraModulo& modulo) { return std::min(modulo.RuvuzezeColocadas.Tamanho(), NumRuvuzeze); }

int Margem(const ZadoriraModulo& modulo) { return (modulo.TamanhoCelula - 16) / 2; }

// Accents folded onto their letter for the smart-fill comparison.
QChar Plana(QChar c) { return SemAcentos(QString(c)).at(0); }

}  // namespace

int LetraClicada(const ZadoriraModulo& modulo, int x, int y) {
    const int t = modulo.TamanhoCelula;
    for (int n = 1; n <= Palavras(modulo); ++n) {
        const Celula id = CelulaIdentificador(modulo.RuvuzezeColocadas(n));
        if (NoRetangulo(x, y, t * (id.Coluna - 1), t * (id.Linha - 1), t * id.Coluna, t * id.Linha) && !modulo.Resolvidas(n))
            return n;
    }
    return 0;
}

int PalavraClicada(const ZadoriraModulo& modulo, int x, int y, int ignorar) {
    const int t = modulo.TamanhoCelula;
    for (int n = 1; n <= Palavras(modulo); ++n) {
        const PalavraColocada& p = modulo.RuvuzezeColocadas(n);
        const Celula ultima = CelulaLetra(p, p.Tamanho);
        if (NoRetangulo(x, y, t * (p.Coluna - 1), t * (p.Linha - 1), t * ultima.Coluna, t * ultima.Linha) &&
            !modulo.Resolvidas(n) && n != ignorar)
            return n;
    }
    return 0;
}

Tecla TraduzirTecla(int keyAscii) {
    Tecla tecla;
    if (keyAscii < 0 || keyAscii > 255) {
        tecla.codigo = keyAscii;
        return tecla;
    }
    tecla.digitado = plat::UCase(QString(plat::Chr(keyAscii))).at(0);
    const int codigo = plat::Asc(QString(tecla.digitado));
    tecla.glifo = IndiceGlifo(codigo);
    tecla.codigo = tecla.glifo >= 0 ? CodigoLetra(Plana(tecla.digitado)) : codigo;
    return tecla;
}

int KeyAsciiDoTexto(const QString& texto) {
    if (texto.isEmpty()) return 0;
    // A character the code page lacks arrives as '?', as the platform delivered it.
    return plat::UnicodeToCp1252(texto.at(0).unicode()).value_or('?');
}

int PosicaoCursor(const ZadoriraModulo& modulo) {
    return modulo.RuvuzezeColocadas(modulo.PalavraAtual).Horizontal ? modulo.PosicaoColuna : modulo.PosicaoLinha;
}

DecisaoTecla DecidirTecla(const ZadoriraModulo& modulo, int keyAscii) {
    DecisaoTecla decisao;
    decisao.tecla = TraduzirTecla(keyAscii);
    const int codigo = decisao.tecla.codigo;

    if (modulo.Digitando && modulo.PreenchimentoInteligente) {
        const PalavraColocada& palavra = modulo.RuvuzezeColocadas(modulo.PalavraAtual);
        const int p = PosicaoCursor(modulo);
        const QString& inicial = modulo.TextoInicial;
        if (p > 1 && p <= palavra.RuvuzezEemAcentos.size() && p - 1 <= inicial.size() &&
            codigo != palavra.RuvuzezEemAcentos.at(p - 1).unicode() && inicial.at(p - 2) != QLatin1Char('-')) {
            for (int i = 0; i < p - 1; ++i)
                if (CodigoLetra(Plana(inicial.at(i))) == codigo) {
                    decisao.acao = AcaoTecla::Descartada;
                    return decisao;
                }
        }
    }

    if (decisao.tecla.EhLetra()) {
        if (modulo.Digitando) {
            decisao.acao = AcaoTecla::Letra;
        } else {
            decisao.acao = AcaoTecla::AbrirPalavra;
            decisao.palavra = codigo - 64;
        }
    } else if (codigo == 27) {
        decisao.acao = AcaoTecla::Fechar;
    } else if (codigo == 8) {
        decisao.acao = modulo.Digitando ? AcaoTecla::Recomecar : AcaoTecla::Nenhuma;
    } else if (codigo > 90) {
        decisao.acao = AcaoTecla::Bipe;
    }
    return decisao;
}

void IniciarDigitacao(ZadoriraModulo& modulo, int palavra) {
    modulo.Digitando = true;
    modulo.PalavraDigitada.clear();
    modulo.PalavraAtual = static_cast<std::int16_t>(palavra);
    const PalavraColocada& p = modulo.RuvuzezeColocadas(palavra);
    modulo.PosicaoColuna = p.Horizontal ? 0 : 1;
    modulo.PosicaoLinha = p.Horizontal ? 1 : 0;
    QString texto;
    for (int i = 1; i <= p.Tamanho; ++i) {
        const Celula c = CelulaLetra(p, i);
        const int codigo = modulo.GradeDigitada(c.Coluna, c.Linha);
        if (codigo == 0)
            texto += QLatin1Char('-');
        else if (modulo.ExigirAcentos && EhLetra(modulo.GradeSolucao(c.Coluna, c.Linha)))
            texto += plat::Chr(modulo.GradeSolucao(c.Coluna, c.Linha));
        else
            texto += plat::Chr(codigo);
    }
    modulo.TextoDigitado = texto;
    modulo.TextoInicial = texto;
}

bool AvancarCursor(ZadoriraModulo& modulo) {
    const PalavraColocada& p = modulo.RuvuzezeColocadas(modulo.PalavraAtual);
    for (;;) {
        if (p.Horizontal)
            ++modulo.PosicaoColuna;
        else
            ++modulo.PosicaoLinha;
        const int posicao = PosicaoCursor(modulo);
        if (posicao > p.Tamanho) {
            modulo.PalavraDigitada = modulo.TextoDigitado;
            return true;
        }
        if (posicao <= modulo.TextoDigitado.size() && modulo.TextoDigitado.at(posicao - 1) == QLatin1Char('-')) {
            modulo.CursorOculto = true;
            return false;
        }
    }
}

void RegistrarLetra(ZadoriraModulo& modulo, const Tecla& tecla) {
    const int p = PosicaoCursor(modulo);
    if (p < 1 || p > modulo.TextoDigitado.size()) return;
    modulo.TextoDigitado[p - 1] = modulo.ExigirAcentos ? tecla.digitado : QChar(tecla.codigo);
}

void EncerrarDigitacao(ZadoriraModulo& modulo) {
    modulo.Digitando = false;
    modulo.PosicaoColuna = 1;
    modulo.PosicaoLinha = 1;
}

bool TemCelulaVazia(const ZadoriraModulo& modulo, int palavra) {
    const PalavraColocada& p = modulo.RuvuzezeColocadas(palavra);
    for (int i = 1; i <= p.Tamanho; ++i) {
        const Celula c = CelulaLetra(p, i);
        if (modulo.GradeDigitada(c.Coluna, c.Linha) == 0) return true;
    }
    return false;
}

Ponto PontoCursor(const ZadoriraModulo& modulo) {
    const int t = modulo.TamanhoCelula;
    const int m = Margem(modulo);
    return {m + t * (modulo.PosicaoColuna - 1) + 5, m + t * (modulo.PosicaoLinha - 1) + 12};
}

Ponto PontoGlifo(const ZadoriraModulo& modulo) {
    const int t = modulo.TamanhoCelula;
    const int m = Margem(modulo);
    return {m + t * (modulo.PosicaoColuna - 1) + 4, m + t * (modulo.PosicaoLinha - 1) + 1};
}

}  // namespace zadorira
