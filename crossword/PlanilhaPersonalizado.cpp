// Custom games as spreadsheets: the export through the exporter control and the reading of the sheet.
#include "crossword/PlanilhaPersonalizado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "controls/PlanilhaExcelCtl.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Som.h"
#include "platform/Colors.h"
#include "platform/Services.h"

namespace zadorira {

namespace xl = plat::xl;

namespace {

const QString kCR2 = QStringLiteral("\r\r");
const QString kTituloEditor = QStringLiteral("Criar Personalizado");
const QString kTituloErro = QStringLiteral("Impossível continuar");

// A cell's value as the runtime turned it into text under the Brazilian settings.
QString TextoDoValor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return QString();
    if (valor.typeId() == QMetaType::Bool) return valor.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::LongLong) {
        const double numero = valor.toDouble();
        if (std::isfinite(numero) && numero == std::trunc(numero) && std::fabs(numero) < 1e15)
            return QString::number(static_cast<long long>(numero));
        return QString::number(numero, 'g', 15).replace('.', ',').toUpper();
    }
    return valor.toString();
}

void Status(const MostrarStatus& status, const QString& texto) {
    if (status) status(texto);
}

// A free name beside the target for the new workbook, so the old one stays until the new one is whole.
QString CaminhoProvisorio(const QString& caminho) {
    QString provisorio = caminho + QStringLiteral(".novo");
    for (int n = 2; QFileInfo::exists(provisorio); ++n) provisorio = caminho + QStringLiteral(".novo%1").arg(n);
    return provisorio;
}

}  // namespace

xl::Array2D DadosPlanilha(const TabelaPlanilha& tabela) {
    xl::Array2D dados(1, LinhasPlanilha, 1, ColunasPlanilha);
    for (int r = 1; r <= LinhasPlanilha; ++r)
        for (int c = 1; c <= ColunasPlanilha; ++c) dados(r, c) = tabela(r)(c);
    return dados;
}

void FormatarPlanilha(xl::Worksheet& xlSheet) {
    xlSheet.Cells().Interior().SetColor(plat::RGB(220, 220, 220));
    xlSheet.Cells().Interior().SetPattern(xl::xlSolid);
    xlSheet.Columns(QStringLiteral("A:A")).SetColumnWidth(22);
    for (const char* coluna : {"B:B", "C:C", "D:D"}) xlSheet.Columns(QLatin1String(coluna)).SetColumnWidth(24.71);

    const xl::Range titulos = xlSheet.Range(QStringLiteral("A1:D1"));
    titulos.Interior().SetColorIndex(11);
    titulos.Font().SetColorIndex(2);
    titulos.Font().SetBold(true);

    const xl::Range linhas = xlSheet.Range(QStringLiteral("A2:D27"));
    linhas.Interior().SetColorIndex(2);
    for (const int borda : {xl::xlInsideVertical, xl::xlInsideHorizontal}) {
        linhas.Borders(borda).SetLineStyle(xl::xlContinuous);
        linhas.Borders(borda).SetWeight(xl::xlThin);
        linhas.Borders(borda).SetColorIndex(xl::xlAutomatic);
    }
    const xl::Range tudo = xlSheet.Range(QStringLiteral("A1:D27"));
    for (const int borda : {xl::xlEdgeLeft, xl::xlEdgeTop, xl::xlEdgeBottom, xl::xlEdgeRight}) {
        tudo.Borders(borda).SetLineStyle(xl::xlContinuous);
        tudo.Borders(borda).SetWeight(xl::xlMedium);
        tudo.Borders(borda).SetColorIndex(xl::xlAutomatic);
    }

    const xl::Font palavras = xlSheet.Range(QStringLiteral("A2:A27")).Font();
    palavras.SetName(QStringLiteral("Fixedsys"));
    palavras.SetSize(10);
    palavras.SetStrikethrough(false);
    palavras.SetSuperscript(false);
    palavras.SetSubscript(false);
    palavras.SetOutlineFont(false);
    palavras.SetShadow(false);
    palavras.SetUnderline(xl::xlUnderlineStyleNone);
    palavras.SetColorIndex(xl::xlAutomatic);
}

bool PodeSubstituir(const QString& caminho) {
    const QFileInfo alvo(caminho);
    if (!alvo.exists()) return true;
    const QFileInfo pasta(alvo.absolutePath());
    return alvo.isFile() && alvo.isWritable() && pasta.isWritable();
}

void AvisarNaoSubstituiu(const QString& caminho) {
    plat::MsgBox("'" + caminho + "'" + kCR2 + QStringLiteral("Não foi possível substituir o arquivo acima!") + kCR2 +
                     QStringLiteral("Verifique se algum usuário está utilizando-o, ou e se ele está fechado."),
                 plat::vbExclamation, kTituloEditor);
}

bool ExportarPlanilha(PlanilhaExcelCtl& PlanilhaExcel, const TabelaPlanilha& tabela, const QString& caminho,
                      const QString& tituloEditor) {
    const QString provisorio = CaminhoProvisorio(caminho);
    PlanilhaExcel.SetExcelCaption(TituloPrograma);
    PlanilhaExcel.SetTitle(tituloEditor);
    PlanilhaExcel.SetPlanilha(NomePlanilhaPersonalizado);
    PlanilhaExcel.SetFecharAoTerminar(true);
    PlanilhaExcel.SetFilename(provisorio);

    bool salvo = false;
    try {
        salvo = PlanilhaExcel.Show(DadosPlanilha(tabela));
    } catch (const plat::Error& e) {
        plat::MsgBox(caminho + kCR2 + QStringLiteral("Não foi possível salvar o arquivo acima!") + kCR2 + e.Description(),
                     plat::vbExclamation, TituloPrograma);
    }
    if (salvo) {
        std::error_code erro;
        std::filesystem::rename(QFile::encodeName(provisorio).toStdString(), QFile::encodeName(caminho).toStdString(), erro);
        if (erro) {
            AvisarNaoSubstituiu(caminho);
            salvo = false;
        }
    }
    if (!salvo) QFile::remove(provisorio);
    return salvo;
}

bool LerPlanilha(const QString& P_NomePlanilha, TabelaTextos& P_Dados, xl::Application& P_ObjExcel) {
    xl::Worksheet* planilha = nullptr;
    try {
        xl::Workbook* livro = P_ObjExcel.ActiveWorkbook();
        if (!livro) throw plat::Error(xl::kErrSubscript, QStringLiteral("Subscrito fora do intervalo"));
        planilha = &livro->Worksheets().Item(P_NomePlanilha);
        if (planilha->Visible() != xl::xlSheetVisible) planilha->SetVisible(xl::xlSheetVisible);
    } catch (const plat::Error&) {
        plat::MsgBox(QStringLiteral("A planilha '") + P_NomePlanilha + QStringLiteral("' não foi encontrada!"),
                     plat::vbExclamation, TituloPrograma);
        return false;
    }
    planilha->Cells().SetColumnsHidden(false);

    // A used range that reaches far out (a formatted column, say) is read only as far as the editor needs.
    const xl::Range usada = planilha->UsedRange();
    const int ultimaColuna = std::min(usada.ColumnsCount() + usada.Column() - 1, ColunasPlanilha);
    const int ultimaLinha = std::min(usada.RowsCount() + usada.Row() - 1, LinhasPlanilha);
    const auto valores = planilha->Range(NomeIntervalo(1, 1, ultimaLinha, ultimaColuna)).Values();

    TabelaTextos dados(static_cast<size_t>(ultimaLinha), std::vector<QString>(static_cast<size_t>(ultimaColuna)));
    for (size_t r = 0; r < dados.size(); ++r)
        for (size_t c = 0; c < dados[r].size(); ++c) dados[r][c] = TextoDoValor(valores[r][c]);
    P_Dados = std::move(dados);
    return true;
}

bool LerDados(const QString& P_ArquivoXLS, const QString& P_Planilha, TabelaTextos& P_Dados, const MostrarStatus& status) {
    Status(status, QStringLiteral("Abrindo o Excel..."));
    auto excel = std::make_unique<xl::Application>();

    Status(status, QStringLiteral("Abrindo a planilha..."));
    excel->SetDisplayAlerts(false);
    try {
        excel->Workbooks().Open(P_ArquivoXLS);
    } catch (const plat::Error& e) {
        if (e.Number() == xl::kErrApplication) {
            plat::MsgBox(QStringLiteral("Já há um documento do Excel aberto com o nome '") + P_ArquivoXLS + QStringLiteral("'!") +
                             kCR2 +
                             QStringLiteral("Você não pode abrir dois documentos com o mesmo nome, mesmo que os documentos "
                                            "estejam em pastas diferentes."),
                         plat::vbCritical, kTituloErro);
        } else {
            plat::MsgBox(P_ArquivoXLS + kCR2 + QStringLiteral("Ocorreu um erro ao abrir o arquivo acima!") + kCR2 + e.Description(),
                         plat::vbCritical, kTituloErro);
        }
        excel->Quit();
        return false;
    }
    excel->SetDisplayAlerts(true);
    Status(status, QStringLiteral("Lendo a planilha..."));
    bool lido = false;
    try {
        lido = LerPlanilha(P_Planilha, P_Dados, *excel);
    } catch (const plat::Error& e) {
        plat::MsgBox(P_ArquivoXLS + kCR2 + QStringLiteral("Ocorreu um erro ao abrir o arquivo acima!") + kCR2 + e.Description(),
                     plat::vbCritical, kTituloErro);
    }
    excel->SetDisplayAlerts(false);
    excel->Quit();
    excel->SetDisplayAlerts(true);
    return lido;
}

}  // namespace zadorira
