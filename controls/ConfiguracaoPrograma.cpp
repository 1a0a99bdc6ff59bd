// The conversions of stored texts, the read-failure rule and the store's read and write for the settings tables.
#include "controls/ConfiguracaoPrograma.h"

#include <QLocale>

#include <cmath>
#include <functional>

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ctl {

namespace {

// A failed write may come back as false or as an exception; both count as failed, and the store keeps why.
bool Escreveu(const std::function<bool()>& escrever) { return plat::Current().settings->Write(escrever); }

}  // namespace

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

QString DoubleParaTexto(double valor) {
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15) return QString::number(static_cast<std::int64_t>(valor));
    return QLocale::c().toString(valor, 'g', 17);
}

QString BooleanParaTexto(bool valor) { return valor ? QStringLiteral("True") : QStringLiteral("False"); }

void ErroLerConfiguracao(const QString& secao, const QString& aplicativo) {
    plat::MsgBox(QStringLiteral("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."),
                 plat::vbCritical | plat::vbOKOnly, QStringLiteral("Erro"));
    Escreveu([&] { return plat::DeleteSetting(aplicativo, secao); });
    plat::End();
}

bool ArquivoIlegivel() { return plat::ReportUnreadableSettings(); }

bool LerTexto(const QString& aplicativo, const QString& secao, const QString& chave, const QString& padrao,
              QString& texto) {
    try {
        texto = plat::GetSetting(aplicativo, secao, chave, padrao);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool GravarTexto(const QString& aplicativo, const QString& secao, const QString& chave, const QString& texto) {
    return Escreveu([&] { return plat::SaveSetting(aplicativo, secao, chave, texto); });
}

void AnotarLido(const QString& aplicativo, const QString& secao, const QString& chave, const QString& texto) {
    plat::Current().settings->NoteRead(aplicativo, secao, chave, texto);
}

bool GravarAlterados(const QString& aplicativo, const QString& secao,
                     const std::vector<std::pair<QString, QString>>& valores) {
    return Escreveu([&] { return plat::Current().settings->SaveChangedSettings(aplicativo, secao, valores); });
}

void AvisarFalhaGravacao(const QString& titulo, const QString& texto) { plat::ReportSettingsWriteFailure(titulo, texto); }

namespace detalhe {
std::uint8_t ParaByte(const QString& texto) { return plat::CByte(TextoParaDouble(texto)); }
std::int16_t ParaInteger(const QString& texto) { return plat::CInt(TextoParaDouble(texto)); }
std::int32_t ParaLong(const QString& texto) { return plat::CLng(TextoParaDouble(texto)); }
}  // namespace detalhe

}  // namespace ctl
