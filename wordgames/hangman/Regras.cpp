// The hangman's rules: accent folding, the word pick, seats and turns, and one guess.
#include "wordgames/hangman/Regras.h"

#include <QFileInfo>

#include "platform/Runtime.h"

namespace rodir {

QString RetirarAcentos(const QString& texto) {
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar original : texto) {
        // A capital that takes two characters (ß is SS) leaves the letter as it is, so the length stays.
        const QString maiuscula = QString(original).toUpper();
        const char16_t u = maiuscula.size() == 1 ? maiuscula[0].unicode() : original.unicode();
        if (u >= 192 && u <= 197) resultado += u'A';
        else if (u == 199) resultado += u'C';
        else if (u >= 200 && u <= 203) resultado += u'E';
        else if (u >= 204 && u <= 207) resultado += u'I';
        else if (u >= 210 && u <= 214) resultado += u'O';
        else if (u >= 217 && u <= 220) resultado += u'U';
        else resultado += QChar(u);
    }
    return resultado;
}

namespace {

int Arredondado(float fracao, int escala) { return static_cast<int>(plat::RoundHalfEven(double(fracao) * escala)); }

FalhaSorteio Danificado(const QString& caminho) {
    return {caminho + QStringLiteral("\r\rArquivo danificado!\r\rReinstale o aplicativo."), plat::vbExclamation,
            QStringLiteral("É impossível continuar")};
}

}  // namespace

std::int32_t ContarRegistros(qint64 bytes) {
    return static_cast<std::int32_t>(plat::RoundHalfEven(double(bytes) / plat::PalavraComDicas::TamanhoRegistro));
}

Sorteio SortearDeArquivo(const plat::RecordFile& arquivo, const QString& caminho, plat::Random& aleatorio,
                         const std::function<int(const QString&)>& largura) {
    const std::int32_t n = ContarRegistros(arquivo.Length());
    if (n <= 0) return {std::nullopt, Danificado(caminho)};
    for (int tentativa = 0; tentativa < TentativasSorteio; ++tentativa) {
        const int r = Arredondado(aleatorio.Rnd(), SorteioMaximo);
        const plat::PalavraComDicas registro = arquivo.GetPalavra(r % n + 1);
        PalavraSorteada sorteada{registro.Palavra.trimmed(),
                                 {registro.Dica1.trimmed(), registro.Dica2.trimmed(), registro.Dica3.trimmed()}};
        if (sorteada.palavra.isEmpty()) continue;
        if (largura(RetirarAcentos(sorteada.palavra)) <= LarguraFaixa) return {std::move(sorteada), std::nullopt};
    }
    return {std::nullopt, Danificado(caminho)};
}

Sorteio SortearPalavra(const QString& caminho, plat::Random& aleatorio,
                       const std::function<int(const QString&)>& largura) {
    if (!QFileInfo::exists(caminho))
        return {std::nullopt, FalhaSorteio{caminho, plat::vbCritical, QStringLiteral("Arquivo não encontrado")}};
    try {
        return SortearDeArquivo(plat::RecordFile::Open(caminho), caminho, aleatorio, largura);
    } catch (const plat::Error&) {
        return {std::nullopt, Danificado(caminho)};
    }
}

QString EscolherDica(const ModuloRodir& modulo, plat::Random& aleatorio) {
    return modulo.Dicas[static_cast<size_t>(Arredondado(aleatorio.Rnd(), 100) % 3)];
}

void ColocarPalavra(ModuloRodir& modulo, const PalavraSorteada& palavra, plat::Random& aleatorio) {
    modulo.RuvuzezEorteada = palavra.palavra;
    modulo.Dicas = palavra.dicas;
    modulo.Mascara = QString(palavra.palavra.size(), u'-');
    modulo.RuvuzezEemAcentos = RetirarAcentos(palavra.palavra);
    modulo.LetraLivre.fill(true);
    modulo.DicaMostrada = EscolherDica(modulo, aleatorio);
}

Assentos PrepararJogo(ModuloRodir& modulo, plat::Random& aleatorio) {
    Assentos assentos;
    for (int i = 0; i < ctl::NumAssentos; ++i) {
        const bool nomeado = !modulo.Nomes[static_cast<size_t>(i)].isEmpty();
        modulo.Vidas[static_cast<size_t>(i)] = nomeado ? VidasIniciais : 0;
        if (nomeado) assentos.lista.push_back(i);
    }
    if (assentos.lista.empty()) {
        modulo.Nomes[2] = QStringLiteral("Jogador");
        modulo.Vidas[2] = VidasIniciais;
        modulo.Vez = 12;
        assentos.lista = {2};
        assentos.gravar = true;
    } else if (assentos.lista.size() == 1) {
        modulo.Vez = static_cast<std::int16_t>(assentos.lista[0] + 10);
    } else {
        const int r = Arredondado(aleatorio.Rnd(), 50);
        modulo.Vez = static_cast<std::int16_t>(assentos.lista[static_cast<size_t>(r) % assentos.lista.size()]);
    }
    return assentos;
}

void ProximoJogador(ModuloRodir& modulo, std::int64_t agoraMs) {
    modulo.TempoRestante = modulo.TempoMaximo;
    if (modulo.UmJogador()) return;
    // The invariant keeps another seat with errors left; the bound only guards against a broken state.
    for (int passo = 0; passo < ctl::NumAssentos; ++passo) {
        modulo.Vez = static_cast<std::int16_t>((modulo.Vez + 1) % ctl::NumAssentos);
        if (modulo.Vidas[static_cast<size_t>(modulo.Vez)] > 0) break;
    }
    modulo.BloqueioTeclas = agoraMs + 200;
}

namespace {

Jogada Erro(ModuloRodir& modulo) {
    Jogada jogada;
    jogada.tipo = Jogada::Tipo::Errou;
    jogada.assento = modulo.Assento();
    auto& vidas = modulo.Vidas[static_cast<size_t>(jogada.assento)];
    jogada.linha = 8 - vidas;
    if (vidas > 0) --vidas;
    if (vidas > 0) return jogada;
    jogada.enforcado = true;
    if (modulo.UmJogador()) {
        jogada.fim = true;
        jogada.textoFinal = QStringLiteral("Você perdeu!");
    } else {
        int vivos = 0;
        for (int i = 0; i < ctl::NumAssentos; ++i)
            if (modulo.Vidas[static_cast<size_t>(i)] > 0) {
                ++vivos;
                jogada.vencedor = i;
            }
        if (vivos == 1) {
            jogada.fim = true;
            jogada.textoFinal =
                QStringLiteral("Você venceu, ") + modulo.Nomes[static_cast<size_t>(jogada.vencedor)] + u'!';
        } else {
            jogada.vencedor = -1;
        }
    }
    if (jogada.fim) modulo.JogoIniciado = false;
    return jogada;
}

}  // namespace

Jogada LetraPress(ModuloRodir& modulo, int letra, std::int64_t agoraMs, plat::Random& aleatorio) {
    Jogada jogada;
    if (!modulo.JogoIniciado || letra < 0 || letra > LetraTempoEsgotado) return jogada;
    jogada.assento = modulo.Assento();
    if (letra == LetraTempoEsgotado) return Erro(modulo);
    auto livre = modulo.LetraLivre[static_cast<size_t>(letra)];
    if (agoraMs < modulo.BloqueioTeclas || !livre) {
        jogada.tipo = Jogada::Tipo::Recusada;
        return jogada;
    }
    modulo.LetraLivre[static_cast<size_t>(letra)] = false;
    const QChar letraMaiuscula(char16_t(u'A' + letra));
    if (!modulo.RuvuzezEemAcentos.contains(letraMaiuscula)) return Erro(modulo);
    modulo.DicaMostrada = EscolherDica(modulo, aleatorio);
    for (qsizetype i = 0; i < modulo.RuvuzezEemAcentos.size(); ++i)
        if (modulo.RuvuzezEemAcentos[i] == letraMaiuscula) modulo.Mascara[i] = modulo.RuvuzezEorteada[i];
    jogada.tipo = modulo.Mascara.contains(u'-') ? Jogada::Tipo::PedirPalavra : Jogada::Tipo::Completa;
    return jogada;
}

Jogada PalavraDigitada(ModuloRodir& modulo, const QString& retorno) {
    Jogada jogada;
    jogada.assento = modulo.Assento();
    if (retorno == modulo.RuvuzezEemAcentos) {
        if (modulo.UmJogador()) {
            jogada.tipo = Jogada::Tipo::Venceu;
            jogada.vencedor = jogada.assento;
            jogada.fim = true;
            jogada.textoFinal =
                QStringLiteral("Você venceu, ") + modulo.Nomes[static_cast<size_t>(jogada.assento)] + u'!';
            modulo.JogoIniciado = false;
        } else {
            jogada.tipo = Jogada::Tipo::Acertou;
            modulo.Vidas[static_cast<size_t>(jogada.assento)] = VidasIniciais;
        }
        return jogada;
    }
    if (retorno.isEmpty()) {
        jogada.tipo = Jogada::Tipo::Desistiu;
        return jogada;
    }
    return Erro(modulo);
}

}  // namespace rodir
