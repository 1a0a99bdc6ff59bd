// The word search's settings declared once, read and written through the shared conversions.
#include "wordsearch/ConfiguracaoRuvuzeze.h"

#include <algorithm>

#include "platform/Colors.h"

namespace ruvuzeze {

namespace {

QString Numero(std::int64_t v) { return QString::number(v); }
QString Cor(plat::OleColor c) { return Numero(static_cast<std::int32_t>(c)); }

QString TextoItem(const CPmodulo& modulo, const ItemConfiguracaoCP& item) {
    if (const auto* tela = std::get_if<0>(&item.campo)) return ctl::TextoDoCampo<TipoTelaCP>(modulo.TelaCP, *tela);
    return ctl::TextoDoCampo<CPmodulo>(modulo, std::get<1>(item.campo));
}

bool LerItem(CPmodulo& modulo, const ItemConfiguracaoCP& item) {
    QString texto;
    if (!ctl::LerTexto(NomeAplicativo, TituloPrograma, item.chave, item.padrao, texto)) return false;
    const auto* tela = std::get_if<0>(&item.campo);
    if (!(tela ? ctl::CampoDoTexto<TipoTelaCP>(modulo.TelaCP, *tela, texto)
               : ctl::CampoDoTexto<CPmodulo>(modulo, std::get<1>(item.campo), texto)))
        return false;
    ctl::AnotarLido(NomeAplicativo, TituloPrograma, item.chave, TextoItem(modulo, item));
    return true;
}

// Reads items [de, ate) of the table; the first failure applies the settings-error rule.
bool LerItens(CPmodulo& modulo, std::size_t de, std::size_t ate) {
    // An unreadable file answers every key with its default; deleting its section would do nothing.
    ctl::ArquivoIlegivel();
    const auto& tabela = TabelaConfiguracao();
    for (std::size_t i = de; i < ate; ++i) {
        if (!LerItem(modulo, tabela[i])) {
            ctl::ErroLerConfiguracao(TituloPrograma, NomeAplicativo);
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<ItemConfiguracaoCP>& TabelaConfiguracao() {
    using T = TipoTelaCP;
    using M = CPmodulo;
    static const std::vector<ItemConfiguracaoCP> tabela = {
        {QStringLiteral("TelaCP.Tipo"), &T::Tipo, QStringLiteral("1")},
        {QStringLiteral("TelaCP.Borda"), &T::Borda, QStringLiteral("True")},
        {QStringLiteral("TelaCP.Grade"), &T::Grade, QStringLiteral("False")},
        {QStringLiteral("TelaCP.CorBorda"), &T::CorBorda, Cor(plat::RGB(78, 168, 222))},
        {QStringLiteral("TelaCP.CorFundo"), &T::CorFundo, Cor(plat::RGB(248, 252, 252))},
        {QStringLiteral("TelaCP.CorLetra"), &T::CorLetra, Cor(plat::QBColor(0))},
        {QStringLiteral("TelaCP.CorSolucao"), &T::CorSolucao, Cor(plat::QBColor(12))},
        {QStringLiteral("TelaCP.Negrito"), &T::Negrito, QStringLiteral("False")},
        {QStringLiteral("TelaCP.Personalizado3D"), &T::Personalizado3D, QStringLiteral("False")},
        {QStringLiteral("TelaCP.PersonalizadoCor3D"), &T::PersonalizadoCor3D, Cor(plat::RGB(96, 96, 96))},
        {QStringLiteral("TelaCP.SolucaoCor3D"), &T::SolucaoCor3D, Cor(plat::RGB(128, 0, 0))},
        {QStringLiteral("TelaCP.Cor3D"), &T::Cor3D, Cor(plat::RGB(0, 64, 128))},
        {QStringLiteral("TelaCP.CorLetra3D"), &T::CorLetra3D, Cor(plat::QBColor(7))},
        {QStringLiteral("TelaCP.CorSolucao3D"), &T::CorSolucao3D, Cor(plat::RGB(0, 0, 0))},
        {QStringLiteral("TelaCP.CorMouse"), &T::CorMouse, Cor(plat::RGB(128, 128, 255))},
        {QStringLiteral("TelaCP.PontosMouse"), &T::PontosMouse, QStringLiteral("2")},
        {QStringLiteral("TelaCP.Som"), &T::Som, QStringLiteral("True")},
        {QStringLiteral("TelaCP.FonteNome"), &T::FonteNome, QStringLiteral("Courier New")},
        {QStringLiteral("TelaCP.FonteTamanho"), &T::FonteTamanho, QStringLiteral("10")},
        {QStringLiteral("TelaCP.Contorno"), &T::Contorno, QStringLiteral("True")},
        {QStringLiteral("Dificuldade"), &M::Dificuldade, QStringLiteral("2")},
        {QStringLiteral("Tela Grande"), &M::TelaGrande, QStringLiteral("True")},
    };
    return tabela;
}

int TamanhoFonteGrade(std::int32_t fonteTamanho) { return std::clamp<std::int32_t>(fonteTamanho, 4, 72); }

bool LerTipoTela(CPmodulo& modulo) {
    if (!LerItens(modulo, 0, TabelaConfiguracao().size() - 1)) return false;
    modulo.ComSom = modulo.TelaCP.Som;
    return true;
}

bool LerTelaGrande(CPmodulo& modulo) {
    const std::size_t n = TabelaConfiguracao().size();
    return LerItens(modulo, n - 1, n);
}

bool SalvarTipoTela(const CPmodulo& modulo) {
    std::vector<std::pair<QString, QString>> valores;
    for (const ItemConfiguracaoCP& item : TabelaConfiguracao()) valores.emplace_back(item.chave, TextoItem(modulo, item));
    return ctl::GravarAlterados(NomeAplicativo, TituloPrograma, valores);
}

}  // namespace ruvuzeze
