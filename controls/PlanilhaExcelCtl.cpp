// The spreadsheet exporter: drives the workbook stand-in through the steps the hosts rely on.
#include "controls/PlanilhaExcelCtl.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <memory>

namespace {

namespace xl = plat::xl;

const QString kCR2 = QStringLiteral("\r\r");

QString ProgramTitle() { return QCoreApplication::applicationName(); }

// The cell address of (row, column): letters for a column above 0, the number for a row above 0.
QString EnderecoCelula(int row, int column) {
    QString text;
    if (column > 0) {
        if (column <= 26) {
            text += QChar(column + 64);
        } else {
            text += QChar((column - 1) / 26 + 64);
            text += QChar((column - 1) % 26 + 65);
        }
    }
    if (row > 0) text += QString::number(row);
    return text;
}

// Whether the name is an ordinary file as a directory listing shows it; false with a reason when the
// folder cannot be listed.
bool LookUpFile(const QString& name, bool& exists, QString& error) {
    const QFileInfo info(name);
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir() && !(folder.isReadable() && folder.isExecutable())) {
        error = QStringLiteral("Permissão negada");
        return false;
    }
    exists = info.exists() && info.isFile() && !info.isHidden();
    return true;
}

}  // namespace

PlanilhaExcelCtl::PlanilhaExcelCtl(QWidget* parent) : QWidget(parent) {
    setFixedSize(32, 32);
    setFocusPolicy(Qt::NoFocus);
    // Never shown at run time: the host sets properties and handles events only.
    setVisible(false);
}

void PlanilhaExcelCtl::SetExcelCaption(const QString& New_ExcelCaption) {
    excelCaption_ = New_ExcelCaption;
    emit PropertyChanged(QStringLiteral("ExcelCaption"));
}

void PlanilhaExcelCtl::SetTitle(const QString& New_Title) {
    title_ = New_Title;
    emit PropertyChanged(QStringLiteral("Title"));
}

void PlanilhaExcelCtl::SetPlanilha(const QString& New_Planilha) {
    planilha_ = New_Planilha.trimmed();
    if (planilha_.isEmpty()) planilha_ = QStringLiteral("Dados");
    emit PropertyChanged(QStringLiteral("Planilha"));
}

void PlanilhaExcelCtl::SetFilename(const QString& New_FileName) {
    filename_ = New_FileName.trimmed();
    emit PropertyChanged(QStringLiteral("FileName"));
}

void PlanilhaExcelCtl::SetFastLoad(bool New_FastLoad) {
    fastLoad_ = New_FastLoad;
    emit PropertyChanged(QStringLiteral("FastLoad"));
}

void PlanilhaExcelCtl::SetFecharAoTerminar(bool New_FecharAoTerminar) {
    fecharAoTerminar_ = New_FecharAoTerminar;
    emit PropertyChanged(QStringLiteral("FecharAoTerminar"));
}

void PlanilhaExcelCtl::ReadProperties(const QVariantMap& bag) {
    excelCaption_ = bag.value(QStringLiteral("ExcelCaption"), QString()).toString();
    title_ = bag.value(QStringLiteral("Title"), QString()).toString();
    planilha_ = bag.value(QStringLiteral("Planilha"), QStringLiteral("Dados")).toString();
    filename_ = bag.value(QStringLiteral("FileName"), QString()).toString();
    fastLoad_ = bag.value(QStringLiteral("FastLoad"), true).toBool();
    fecharAoTerminar_ = bag.value(QStringLiteral("FecharAoTerminar"), false).toBool();
}

QVariantMap PlanilhaExcelCtl::WriteProperties() const {
    QVariantMap bag;
    auto put = [&bag](const char* key, const QVariant& value, const QVariant& def) {
        if (value != def) bag.insert(QString::fromLatin1(key), value);
    };
    put("ExcelCaption", excelCaption_, QString());
    put("Title", title_, QString());
    put("Planilha", planilha_, QStringLiteral("Dados"));
    put("FileName", filename_, QString());
    put("FastLoad", fastLoad_, true);
    put("FecharAoTerminar", fecharAoTerminar_, false);
    return bag;
}

QString PlanilhaExcelCtl::RangeString(int P_L1, int P_C1, int P_L2, int P_C2) {
    QString result;
    if (P_L1 > 0 || P_C1 > 0) result = EnderecoCelula(P_L1, P_C1);
    if (!result.isEmpty() && (P_L2 > 0 || P_C2 > 0)) result += ':' + EnderecoCelula(P_L2, P_C2);
    return result;
}

bool PlanilhaExcelCtl::Show(const xl::Array2D& P_Dados) {
    const int firstRow = P_Dados.LBound(1), firstColumn = P_Dados.LBound(2);
    const int lastRow = P_Dados.UBound(1), lastColumn = P_Dados.UBound(2);
    const QString hostCaption = window() ? window()->windowTitle() : QString();
    if (firstRow < 1) {
        plat::MsgBox(QStringLiteral("A linha da célula deve ser maior do que zero!"), plat::vbExclamation | plat::vbOKOnly, hostCaption);
        return false;
    }
    if (firstColumn < 1) {
        plat::MsgBox(QStringLiteral("A coluna da célula deve ser maior do que zero!"), plat::vbExclamation | plat::vbOKOnly, hostCaption);
        return false;
    }
    bool exists = false;
    if (!filename_.isEmpty()) {
        QString error;
        if (!LookUpFile(filename_, exists, error)) {
            plat::MsgBox(filename_ + kCR2 + QStringLiteral("Não foi possível abrir o arquivo acima!") + kCR2 + error,
                         plat::vbExclamation | plat::vbOKOnly, ProgramTitle());
            return false;
        }
    }

    emit Progress(0, QStringLiteral("Inicializando o Excel..."));
    auto app = std::make_unique<xl::Application>();
    if (!excelCaption_.isEmpty()) app->SetCaption(excelCaption_);
    xl::Workbook* book;
    if (exists) {
        emit Progress(10, QStringLiteral("Abrindo o documento do Excel..."));
        book = &app->Workbooks().Open(filename_);
    } else {
        emit Progress(10, QStringLiteral("Criando o documento do Excel..."));
        book = &app->Workbooks().Add();
    }
    if (!title_.isEmpty()) {
        xl::Window& window = app->Windows(book->Name());
        window.windowState = 2;
        window.caption = title_;
    }

    // A sheet of the same name is replaced; the rest of the workbook stays as it was.
    emit Progress(20, QStringLiteral("Criando a planilha do Excel..."));
    for (int i = 1; i <= book->Worksheets().Count(); ++i) {
        if (book->Worksheets().Item(i).Name().compare(planilha_, Qt::CaseInsensitive) == 0) {
            app->SetDisplayAlerts(false);
            book->Worksheets().Item(i).Delete();
            app->SetDisplayAlerts(true);
            break;
        }
    }
    xl::Worksheet& sheet = book->Worksheets().Add();
    sheet.SetName(planilha_);
    const int n = book->Worksheets().Count(), s = app->SheetsInNewWorkbook();
    if (n > s + 1) book->Worksheets().Item(planilha_).Move(book->Worksheets().Item(n - s + 1));

    emit Progress(30, QStringLiteral("Configurando a planilha..."));
    emit AntesDeAdicionarDados(*app, *book, sheet);

    emit Progress(40, QStringLiteral("Adicionando os dados..."));
    if (fastLoad_) {
        sheet.Range(RangeString(firstRow, firstColumn, lastRow, lastColumn)).SetCells(P_Dados);
    } else {
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstColumn; c <= lastColumn; ++c) sheet.Cells(r, c).SetValue(P_Dados(r, c));
    }

    emit Progress(80, QStringLiteral("Configurações finais..."));
    emit DepoisDeAdicionarDados(*app, *book, sheet);
    book->SetSaved(true);

    // Done is announced only once the file is really written.
    bool saved = true;
    if (!filename_.isEmpty()) {
        app->SetDisplayAlerts(false);
        try {
            if (exists) sheet.Parent().Save();
            else sheet.Parent().SaveAs(filename_);
        } catch (const plat::Error& e) {
            plat::MsgBox(filename_ + kCR2 + QStringLiteral("Não foi possível salvar o arquivo acima!") + kCR2 + e.Description(),
                         plat::vbExclamation | plat::vbOKOnly, ProgramTitle());
            saved = false;
        }
        app->SetDisplayAlerts(true);
    }
    if (saved) emit Progress(100, QStringLiteral("Concluído..."));

    if (fecharAoTerminar_) {
        sheet.Application().Quit();
    } else {
        try {
            app->SetVisible(true);
        } catch (const plat::Error& e) {
            plat::MsgBox(e.Description(), plat::vbExclamation | plat::vbOKOnly, ProgramTitle());
        }
    }
    return saved;
}

void PlanilhaExcelCtl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (size() != QSize(32, 32)) resize(32, 32);
}

void PlanilhaExcelCtl::paintEvent(QPaintEvent*) {
    // A small sheet with a green heading row and grid lines, the control's own picture.
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255));
    p.fillRect(QRect(2, 2, 28, 7), QColor(0, 128, 0));
    p.setPen(QColor(128, 128, 128));
    for (int y = 9; y <= 30; y += 7) p.drawLine(2, y, 29, y);
    for (int x = 2; x <= 30; x += 9) p.drawLine(x, 2, x, 29);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(QRect(1, 1, 29, 29));
}
