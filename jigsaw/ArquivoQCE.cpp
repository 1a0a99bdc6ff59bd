// The saved game's bytes and back, with every value checked against the others before a game is handed out.
#include "jigsaw/ArquivoQCE.h"

#include <algorithm>

#include "platform/Binary.h"
#include "platform/Cp1252.h"

namespace dazove {

namespace {

constexpr qsizetype PosicaoTamanhoFigura = 1484;
constexpr int MaiorLado = 52;  // curves of each type run from 1 to 52

// The runtime's truth values: -1 true, 0 false.
std::int16_t Verdade(bool v) { return v ? -1 : 0; }

// Leading and trailing blanks do not count in the signature; anything inside does.
bool AssinaturaAceita(QByteArrayView oito) {
    qsizetype inicio = 0, fim = oito.size();
    while (inicio < fim && oito[inicio] == ' ') ++inicio;
    while (fim > inicio && oito[fim - 1] == ' ') --fim;
    return oito.sliced(inicio, fim - inicio) == QByteArrayView(AssinaturaQCE);
}

bool ListaValida(const std::array<std::int16_t, TamanhoLista>& lista, int quantas, int n,
                 const std::array<Parte, MaximoPartes>& partes, bool soNaoEncaixadas) {
    std::array<bool, MaximoPartes> vista{};
    for (int s = 0; s < TamanhoLista; ++s) {
        const int p = lista[size_t(s)];
        if (s >= quantas) {
            if (p != -1) return false;
            continue;
        }
        if (p < 0 || p >= n || vista[size_t(p)]) return false;
        if (soNaoEncaixadas && partes[size_t(p)].Encaixada != 0) return false;
        vista[size_t(p)] = true;
    }
    return true;
}

bool PartesValidas(const JogoQCE& j) {
    const int colunas = j.Colunas, linhas = j.Linhas;
    for (int i = 0; i < colunas * linhas; ++i) {
        const Parte& p = j.Partes[size_t(i)];
        const int c = i % colunas, r = i / colunas;
        if (p.Coluna != c || p.Linha != r) return false;
        if (p.Encaixada != 0 && p.Encaixada != -1) return false;
        for (const int lado : {p.LadoSuperior, p.LadoInferior, p.LadoDireito, p.LadoEsquerdo})
            if (lado < 0 || lado > MaiorLado) return false;
        // Each inner edge is compared once, from the piece below and the piece to the right.
        if (r == 0 ? p.LadoSuperior != 0 : p.LadoSuperior != j.Partes[size_t(i - colunas)].LadoInferior) return false;
        if (c == 0 ? p.LadoEsquerdo != 0 : p.LadoEsquerdo != j.Partes[size_t(i - 1)].LadoDireito) return false;
        if (r == linhas - 1 && p.LadoInferior != 0) return false;
        if (c == colunas - 1 && p.LadoDireito != 0) return false;
    }
    return true;
}

bool Valido(const JogoQCE& j) {
    const int maximo = j.Pequenas ? 9 : 6;
    if (j.Colunas < 2 || j.Colunas > maximo || j.Linhas < 2 || j.Linhas > maximo) return false;
    if (j.Dificuldade < 1 || j.Dificuldade > 3) return false;
    if (j.PartesIniciais < 0 || j.PartesIniciais > 4 - j.Dificuldade) return false;
    if (j.TempoDecorrido < 0) return false;
    if (!PartesValidas(j)) return false;
    const int n = j.Colunas * j.Linhas;
    const int naBandeja = j.PartesNaRolagem;
    if (naBandeja < 0 || naBandeja > n) return false;
    if (!ListaValida(j.ListaInicial, n, n, j.Partes, false)) return false;
    if (!ListaValida(j.ListaRolagem, naBandeja, n, j.Partes, true)) return false;
    const auto encaixadas = std::count_if(j.Partes.begin(), j.Partes.begin() + n, [](const Parte& p) { return p.Encaixada != 0; });
    if (encaixadas != n - naBandeja) return false;
    // With nothing on the board and no starting piece left to choose, no piece could ever snap.
    if (naBandeja == n && j.PartesIniciais == 0) return false;
    // Every starting piece is taken from the tray.
    if (j.PartesIniciais > naBandeja) return false;
    return true;
}

}  // namespace

JogoQCE JogoAtual(const DazoveModulo& m) {
    JogoQCE j;
    j.ListaRolagem = m.ListaRolagem;
    j.ListaInicial = m.ListaInicial;
    j.PartesNaRolagem = m.PartesNaRolagem;
    j.Partes = m.Partes;
    j.Colunas = m.Colunas;
    j.Linhas = m.Linhas;
    j.TopoTabuleiro = m.TopoTabuleiro;
    j.EsquerdaTabuleiro = m.EsquerdaTabuleiro;
    j.BytesImagem = m.BytesImagem;
    j.ExtensaoImagem = m.ExtensaoImagem;
    j.PartesIniciais = m.PartesIniciais;
    j.TempoDecorrido = m.TempoDecorrido;
    j.Dificuldade = m.Dificuldade;
    j.Pequenas = m.Pequenas;
    j.Adaptar = m.Adaptar;
    return j;
}

void InstalarJogo(DazoveModulo& m, JogoQCE jogo) {
    m.ListaRolagem = jogo.ListaRolagem;
    m.ListaInicial = jogo.ListaInicial;
    m.PartesNaRolagem = jogo.PartesNaRolagem;
    m.Partes = jogo.Partes;
    m.Colunas = jogo.Colunas;
    m.Linhas = jogo.Linhas;
    m.TopoTabuleiro = jogo.TopoTabuleiro;
    m.EsquerdaTabuleiro = jogo.EsquerdaTabuleiro;
    m.BytesImagem = std::move(jogo.BytesImagem);
    m.ExtensaoImagem = std::move(jogo.ExtensaoImagem);
    m.PartesIniciais = jogo.PartesIniciais;
    m.TempoDecorrido = jogo.TempoDecorrido;
    m.Dificuldade = jogo.Dificuldade;
    m.Pequenas = jogo.Pequenas;
    m.Adaptar = jogo.Adaptar;
}

QByteArray CodificarQCE(const JogoQCE& jogo) {
    QByteArray out;
    out.reserve(TamanhoFixoQCE + jogo.BytesImagem.size());
    plat::BinaryWriter w(out);
    w.Bytes(QByteArrayView("QCE 2.0 "));
    for (const std::int16_t v : jogo.ListaRolagem) w.I16(v);
    for (const std::int16_t v : jogo.ListaInicial) w.I16(v);
    w.I16(jogo.PartesNaRolagem);
    for (const Parte& p : jogo.Partes)
        for (const std::int16_t v : {p.LadoSuperior, p.LadoInferior, p.LadoDireito, p.LadoEsquerdo, p.Coluna, p.Linha,
                                     p.Encaixada})
            w.I16(v);
    w.I16(jogo.Colunas);
    w.I16(jogo.Linhas);
    w.I32(jogo.TopoTabuleiro);
    w.I32(jogo.EsquerdaTabuleiro);
    w.I32(static_cast<std::int32_t>(jogo.BytesImagem.size()));
    w.Bytes(jogo.BytesImagem);
    QByteArray extensao = plat::ToCp1252(QStringView(jogo.ExtensaoImagem).left(LarguraExtensao)).left(LarguraExtensao);
    extensao = extensao.leftJustified(LarguraExtensao, ' ');
    w.Bytes(extensao);
    w.I16(jogo.PartesIniciais);
    w.I32(jogo.TempoDecorrido);
    w.I16(jogo.Dificuldade);
    w.I16(Verdade(jogo.Pequenas));
    w.I16(Verdade(jogo.Adaptar));
    return out;
}

std::optional<JogoQCE> DecodificarQCE(QByteArrayView bytes) {
    if (bytes.size() <= TamanhoFixoQCE || !AssinaturaAceita(bytes.first(8))) return std::nullopt;
    std::int32_t n = 0;
    plat::BinaryReader(bytes, PosicaoTamanhoFigura).I32(n);
    if (n < 1 || static_cast<qint64>(bytes.size()) - TamanhoFixoQCE != n) return std::nullopt;

    // The length is known to fit, so every read below succeeds.
    plat::BinaryReader r(bytes, 8);
    JogoQCE j;
    for (std::int16_t& v : j.ListaRolagem) r.I16(v);
    for (std::int16_t& v : j.ListaInicial) r.I16(v);
    r.I16(j.PartesNaRolagem);
    for (Parte& p : j.Partes)
        for (std::int16_t* v : {&p.LadoSuperior, &p.LadoInferior, &p.LadoDireito, &p.LadoEsquerdo, &p.Coluna, &p.Linha,
                                &p.Encaixada})
            r.I16(*v);
    r.I16(j.Colunas);
    r.I16(j.Linhas);
    r.I32(j.TopoTabuleiro);
    r.I32(j.EsquerdaTabuleiro);
    r.I32(n);
    QByteArrayView figura, extensao;
    r.Bytes(n, figura);
    r.Bytes(LarguraExtensao, extensao);
    j.BytesImagem = figura.toByteArray();
    j.ExtensaoImagem = plat::FromCp1252(extensao);
    std::int16_t pequenas = 0, adaptar = 0;
    r.I16(j.PartesIniciais);
    r.I32(j.TempoDecorrido);
    r.I16(j.Dificuldade);
    r.I16(pequenas);
    r.I16(adaptar);
    j.Pequenas = pequenas != 0;
    j.Adaptar = adaptar != 0;
    if (!r.AtEnd() || !Valido(j)) return std::nullopt;
    // Records past the grid are never used; they are kept zero as a new grid leaves them.
    std::fill(j.Partes.begin() + j.Colunas * j.Linhas, j.Partes.end(), Parte{});
    return j;
}

QString ExtensaoDaFigura(const QString& caminho) {
    const QString nome = caminho.mid(caminho.lastIndexOf(u'/') + 1);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    if (ponto < 0) return QString(LarguraExtensao, u' ');
    return nome.mid(ponto).left(LarguraExtensao).leftJustified(LarguraExtensao, u' ');
}

QString NomeTemporario(std::int32_t ticks, const QString& extensao) {
    QString letras;
    for (const QChar ch : extensao)
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')) letras += ch;
    QString nome = QStringLiteral("Tmp_") + QString::number(ticks);
    if (!letras.isEmpty()) nome += u'.' + letras;
    return nome;
}

}  // namespace dazove
