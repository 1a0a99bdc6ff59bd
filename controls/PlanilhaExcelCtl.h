// The spreadsheet exporter: writes a two-dimensional array into a worksheet, with events around the data.
#pragma once

#include "platform/Workbook.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

class PlanilhaExcelCtl : public QWidget {
    Q_OBJECT

public:
    explicit PlanilhaExcelCtl(QWidget* parent = nullptr);

    QString ExcelCaption() const { return excelCaption_; }
    void SetExcelCaption(const QString& New_ExcelCaption);
    QString Title() const { return title_; }
    void SetTitle(const QString& New_Title);
    QString Planilha() const { return planilha_; }
    // Trimmed; an empty name stores "Dados".
    void SetPlanilha(const QString& New_Planilha);
    QString Filename() const { return filename_; }
    void SetFilename(const QString& New_FileName);
    bool FastLoad() const { return fastLoad_; }
    void SetFastLoad(bool New_FastLoad);
    bool FecharAoTerminar() const { return fecharAoTerminar_; }
    void SetFecharAoTerminar(bool New_FecharAoTerminar);

    // Writes the array into a new sheet named Planilha, element (r, c) into row r and column c, and saves
    // the workbook under Filename when one is given. True when the data was written and saved (or needed
    // no saving); failures of the spreadsheet itself other than saving are raised as plat::Error.
    bool Show(const plat::xl::Array2D& P_Dados);

    // The address of the block, as A1:D27; a zero row gives whole columns, a zero column whole rows.
    static QString RangeString(int P_L1, int P_C1, int P_L2, int P_C2);

    // The container's property store: read with the defaults, written without the values equal to them.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

signals:
    void AntesDeAdicionarDados(plat::xl::Application& xlApp, plat::xl::Workbook& xlBook, plat::xl::Worksheet& xlSheet);
    void DepoisDeAdicionarDados(plat::xl::Application& xlApp, plat::xl::Workbook& xlBook, plat::xl::Worksheet& xlSheet);
    void Progress(short P_Percentual, const QString& P_Mensagem);
    // The stored key of a property that was set.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString excelCaption_;
    QString title_;
    QString planilha_ = QStringLiteral("Dados");
    QString filename_;
    bool fastLoad_ = true;
    bool fecharAoTerminar_ = false;
};
