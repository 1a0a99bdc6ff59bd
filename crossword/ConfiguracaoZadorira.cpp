// The crossword's settings declared once, read and written through the shared table walk.
#include "crossword/ConfiguracaoZadorira.h"

#include "crossword/ZadoriraModulo.h"
#include "platform/Colors.h"

namespace zadorira {

namespace {

QString Numero(std::int64_t v) { return QString::number(v); }

}  // namespace

std::vector<ctl::ItemConfiguracao<ZadoriraModulo>> TabelaConfiguracao(double numeroDeCores) {
    using M = ZadoriraModulo;
    return {
        {QStringLiteral("Cor do Fundo"), &M::CorFundo,
         Numero(numeroDeCores > 256 ? plat::RGB(150, 200, 250) : plat::QBColor(9))},
        {QStringLiteral("Cor do Identificador"), &M::CorIdentificador, QStringLiteral("9")},
        {QStringLiteral("Tela Grande"), &M::TelaGrande, QStringLiteral("True")},
        {QStringLiteral("Destacar Palavra"), &M::DestacarPalavra, QStringLiteral("True")},
        {QStringLiteral("Tentar Novamente"), &M::TentarNovamente, QStringLiteral("True")},
        {QStringLiteral("Preenchimento Inteligente"), &M::PreenchimentoInteligente, QStringLiteral("True")},
        {QStringLiteral("Exigir Acentos"), &M::ExigirAcentos, QStringLiteral("False")},
        {QStringLiteral("Iniciar Jogo"), &M::IniciarJogo, QStringLiteral("False")},
        {QStringLiteral("Jogo Classico"), &M::JogoClassico, QStringLiteral("False")},
        {QStringLiteral("Jogo Flat"), &M::JogoFlat, QStringLiteral("False")},
        {QStringLiteral("Marcador Simples"), &M::MarcadorSimples, QStringLiteral("True")},
        {QStringLiteral("Com Som"), &M::ComSom, QStringLiteral("True")},
        {QStringLiteral("Cor do Copiar"), &M::CorCopiar, Numero(plat::RGB(250, 250, 225))},
        {QStringLiteral("Cor da Impressão"), &M::CorImpressao, Numero(plat::QBColor(7))},
    };
}

bool LerArquivoConfiguracao(ZadoriraModulo& modulo, double numeroDeCores) {
    const auto tabela = TabelaConfiguracao(numeroDeCores);
    return ctl::LerConfiguracao<ZadoriraModulo>(modulo, tabela, TituloPrograma);
}

bool SalvarArquivoConfiguracao(const ZadoriraModulo& modulo) {
    // Writing reads no default.
    const auto tabela = TabelaConfiguracao(0);
    return ctl::GravarConfiguracao<ZadoriraModulo>(modulo, tabela, TituloPrograma);
}

}  // namespace zadorira
