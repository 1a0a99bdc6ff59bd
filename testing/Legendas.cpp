// The caption check of the screen tests.
#include "testing/Legendas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

namespace plat::testing {

namespace {

QString SemAcelerador(QString texto) {
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    return texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The widest line of a text as the control's font draws it.
int Largura(const QWidget& controle, const QString& texto) {
    int maior = 0;
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        maior = std::max(maior, controle.fontMetrics().horizontalAdvance(linha));
    return maior;
}

bool Visivel(const QWidget& controle, const QWidget& janela) {
    return &controle == &janela || controle.isVisibleTo(&janela);
}

std::string Linha(const char* tipo, const QString& texto, int espaco, int largura) {
    return QStringLiteral("%1 \"%2\": %3 < %4").arg(QLatin1String(tipo), texto).arg(espaco).arg(largura).toStdString();
}

void Botoes(const QWidget& janela, std::vector<std::string>& cortadas) {
    // A button's text is drawn into the style's contents rectangle, beside the indicator or inside the bevel.
    for (const QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || !Visivel(*b, janela)) continue;
        QStyle::SubElement parte = QStyle::SE_PushButtonContents;
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        opcao.text = b->text();
        opcao.icon = b->icon();
        opcao.iconSize = b->iconSize();
        if (qobject_cast<const QCheckBox*>(b)) parte = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b)) parte = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton*>(b)) continue;
        int espaco = b->style()->subElementRect(parte, &opcao, b).width();
        if (!b->icon().isNull()) espaco -= b->iconSize().width() + 4;
        const QString texto = SemAcelerador(b->text());
        const int largura = Largura(*b, texto);
        if (espaco < largura) cortadas.push_back(Linha("botão", texto, espaco, largura));
    }
}

void Rotulos(const QWidget& janela, std::vector<std::string>& cortadas) {
    for (const QLabel* l : janela.findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->wordWrap() || !Visivel(*l, janela)) continue;
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const QString texto = l->buddy() ? SemAcelerador(l->text()) : l->text();
        const int espaco = l->contentsRect().width() - 2 * std::max(0, l->margin());
        const int largura = Largura(*l, texto);
        if (espaco < largura) cortadas.push_back(Linha("rótulo", texto, espaco, largura));
    }
}

void Molduras(const QWidget& janela, std::vector<std::string>& cortadas) {
    for (const QGroupBox* g : janela.findChildren<QGroupBox*>()) {
        if (!Visivel(*g, janela)) continue;
        const QString titulo = SemAcelerador(g->title());
        // The title sits after the frame's left inset and must end before its right edge.
        if (!titulo.isEmpty() && g->width() < Largura(*g, titulo) + 8)
            cortadas.push_back(Linha("moldura", titulo, g->width() - 8, Largura(*g, titulo)));
        QStyleOptionGroupBox opcao;
        opcao.initFrom(g);
        opcao.text = g->title();
        opcao.lineWidth = 1;
        opcao.textAlignment = g->alignment();
        opcao.subControls = QStyle::SC_GroupBoxFrame | (titulo.isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        if (g->isFlat()) opcao.features |= QStyleOptionFrame::Flat;
        auto parte = [&](QStyle::SubControl sc) { return g->style()->subControlRect(QStyle::CC_GroupBox, &opcao, sc, g); };
        const int linha = parte(QStyle::SC_GroupBoxFrame).top();
        const QRect rotulo = parte(QStyle::SC_GroupBoxLabel);
        // The frame's top line must pass above or below every control inside it, never through one, and no control
        // may cover the title.
        for (const QWidget* filho : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!Visivel(*filho, janela) || filho->isWindow()) continue;
            const QRect r = filho->geometry();
            if ((r.top() <= linha && r.bottom() >= linha) || r.intersects(rotulo)) {
                const auto* botao = qobject_cast<const QAbstractButton*>(filho);
                const auto* rotulo = qobject_cast<const QLabel*>(filho);
                const QString nome = botao ? SemAcelerador(botao->text())
                                   : rotulo ? rotulo->text()
                                            : filho->objectName();
                cortadas.push_back(QStringLiteral("moldura \"%1\" corta \"%2\"").arg(titulo, nome).toStdString());
            }
        }
    }
}

void Listas(const QWidget& janela, std::vector<std::string>& cortadas) {
    // A drop-down list shows its chosen item in the edit field, so every item must fit there.
    for (const QComboBox* c : janela.findChildren<QComboBox*>()) {
        if (!Visivel(*c, janela) || c->isEditable()) continue;
        QStyleOptionComboBox opcao;
        opcao.initFrom(c);
        opcao.editable = false;
        opcao.frame = c->hasFrame();
        const int espaco = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c).width();
        for (int i = 0; i < c->count(); ++i) {
            const int largura = Largura(*c, c->itemText(i)) + (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4);
            if (espaco < largura) cortadas.push_back(Linha("item", c->itemText(i), espaco, largura));
        }
    }
    for (const QListView* v : janela.findChildren<QListView*>()) {
        if (!Visivel(*v, janela) || !v->model() || qobject_cast<const QComboBox*>(v->parentWidget())) continue;
        if (v->isWindow() || v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) continue;
        const int espaco = v->viewport()->width();
        for (int i = 0; i < v->model()->rowCount(v->rootIndex()); ++i) {
            const QModelIndex indice = v->model()->index(i, v->modelColumn(), v->rootIndex());
            const QString texto = indice.data(Qt::DisplayRole).toString();
            const int largura = v->sizeHintForIndex(indice).width();
            if (espaco < largura) cortadas.push_back(Linha("item", texto, espaco, largura));
        }
    }
}

}  // namespace

std::vector<std::string> LegendasCortadas(const QWidget& janela) { return LegendasCortadas(janela, {}); }

std::vector<std::string> LegendasCortadas(const QWidget& janela, const VerificarControle& extra) {
    std::vector<std::string> cortadas;
    Botoes(janela, cortadas);
    Rotulos(janela, cortadas);
    Molduras(janela, cortadas);
    Listas(janela, cortadas);
    if (extra) {
        extra(janela, cortadas);
        for (const QWidget* controle : janela.findChildren<QWidget*>())
            if (Visivel(*controle, janela) && !controle->isWindow()) extra(*controle, cortadas);
    }
    return cortadas;
}

}  // namespace plat::testing
