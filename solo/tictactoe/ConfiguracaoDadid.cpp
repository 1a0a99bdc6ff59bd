// Reading and writing the tic-tac-toe settings.
#include "solo/tictactoe/ConfiguracaoDadid.h"

#include <QLocale>

#include <cmath>

#include "platform/Runtime.h"
#include "platform/Services.h"
#include "solo/tictactoe/DadidModulo.h"

namespace dadid {

// PENDING: stands in for the shared settings helper until it is on main.
namespace {
double TextoParaDouble(const QString& texto) {
    bool ok = false;
    const double v = QLocale::c().toDouble(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) throw plat::RuntimeError(plat::errTypeMismatch);
    return v;
}
bool TextoParaBoolean(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    return TextoParaDouble(t) != 0.0;
}
void ErroLerConfiguracao(const QString& secao) {
    plat::MsgBox(QStringLiteral("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."),
                 plat::vbCritical | plat::vbOKOnly, QStringLiteral("Erro"));
    try {
        plat::DeleteSetting(NomeAplicativo, secao);
    } catch (const std::exception&) {
    }
    plat::End();
}
}  // namespace

bool LerCFG(DadidModulo& modulo) {
    auto ler = [](const char* chave, const QString& padrao) {
        return plat::GetSetting(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave), padrao);
    };
    try {
        DadidModulo lido = modulo;
        lido.CorFundo = (plat::CLng(TextoParaDouble(ler("CorFundo", "8673340"))));
        lido.CorJogo = (plat::CLng(TextoParaDouble(ler("CorJogo", "9759727"))));
        lido.CorLinha = (plat::CLng(TextoParaDouble(ler("CorLinha", "255"))));
        lido.ComputadorInicia = TextoParaBoolean(ler("ComputadorInicia", "True"));
        lido.Dupla = TextoParaBoolean(ler("Dupla", "False"));
        lido.Dificuldade = plat::CInt(TextoParaDouble(ler("Dificuldade", "2")));
        // Only an edited store holds another level; the default gives the computer its search order back.
        if (lido.Dificuldade < 1 || lido.Dificuldade > 3) lido.Dificuldade = 2;
        modulo.CorFundo = lido.CorFundo;
        modulo.CorJogo = lido.CorJogo;
        modulo.CorLinha = lido.CorLinha;
        modulo.ComputadorInicia = lido.ComputadorInicia;
        modulo.Dupla = lido.Dupla;
        modulo.Dificuldade = lido.Dificuldade;
        return true;
    } catch (const std::exception&) {
        ErroLerConfiguracao(TituloPrograma);
        return false;
    }
}

bool SalvarCFG(const DadidModulo& modulo) {
    auto gravar = [](const char* chave, const QString& valor) {
        plat::SaveSetting(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave), valor);
    };
    auto flag = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    try {
        gravar("CorFundo", QString::number(modulo.CorFundo));
        gravar("CorJogo", QString::number(modulo.CorJogo));
        gravar("CorLinha", QString::number(modulo.CorLinha));
        gravar("ComputadorInicia", flag(modulo.ComputadorInicia));
        gravar("Dupla", flag(modulo.Dupla));
        gravar("Dificuldade", QString::number(modulo.Dificuldade));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace dadid
