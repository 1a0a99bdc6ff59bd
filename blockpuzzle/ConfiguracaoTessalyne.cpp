// The block puzzle's settings table, read at start and written at exit.
#include "blockpuzzle/ConfiguracaoTessalyne.h"

#include <exception>

#include "blockpuzzle/TessalyneModulo.h"
#include "controls/ConfiguracaoPrograma.h"

namespace tessalyne {

std::vector<ItemConfiguracao> TabelaConfiguracao(ModTessalyne& m) {
    const auto padrao = CoresPadrao();
    std::vector<ItemConfiguracao> tabela;
    for (size_t i = 1; i <= 3; ++i)
        for (size_t j = 1; j <= 3; ++j)
            tabela.push_back({QStringLiteral("Cor %1, %2").arg(i).arg(j), &m.CoresPecas[i][j],
                              QString::number(padrao[i][j])});
    tabela.push_back({QStringLiteral("Figura"), &m.Figura, QStringLiteral("1")});
    for (size_t n = 1; n <= 4; ++n) {
        tabela.push_back({QStringLiteral("PersonalFigura %1").arg(n), &m.PersonalFigura[n], QString()});
        tabela.push_back({QStringLiteral("PersonalFiguraMascara %1").arg(n), &m.PersonalFiguraMascara[n],
                          QString::number(SemMascara)});
    }
    return tabela;
}

namespace {

bool Converter(const ItemConfiguracao& item, const QString& texto) {
    try {
        if (auto* longo = std::get_if<std::int32_t*>(&item.campo)) **longo = ctl::detalhe::ParaLong(texto);
        else if (auto* byte = std::get_if<std::uint8_t*>(&item.campo)) **byte = ctl::detalhe::ParaByte(texto);
        else **std::get_if<QString*>(&item.campo) = texto;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString Texto(const ItemConfiguracao& item) {
    if (auto* longo = std::get_if<std::int32_t*>(&item.campo)) return QString::number(**longo);
    if (auto* byte = std::get_if<std::uint8_t*>(&item.campo)) return QString::number(**byte);
    return **std::get_if<QString*>(&item.campo);
}

}  // namespace

bool LerConfiguracao(ModTessalyne& m) {
    m.CoresPecas = CoresPadrao();
    // An unreadable store answers every key with its default; deleting its section would do nothing.
    ctl::ArquivoIlegivel();
    for (const ItemConfiguracao& item : TabelaConfiguracao(m)) {
        // A colour key's default is the field's current value, which is its default here.
        QString texto;
        if (!ctl::LerTexto(NomeAplicativo, TituloPrograma, item.chave, item.padrao, texto) || !Converter(item, texto)) {
            ctl::ErroLerConfiguracao(TituloPrograma);
            return false;
        }
        ctl::AnotarLido(NomeAplicativo, TituloPrograma, item.chave, Texto(item));
    }
    return true;
}

bool SalvarConfiguracao(ModTessalyne& m) {
    std::vector<std::pair<QString, QString>> valores;
    for (const ItemConfiguracao& item : TabelaConfiguracao(m)) valores.emplace_back(item.chave, Texto(item));
    return ctl::GravarAlterados(NomeAplicativo, TituloPrograma, valores);
}

}  // namespace tessalyne
