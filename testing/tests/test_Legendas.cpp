// The caption check finds each kind of cut text and passes texts that show whole.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "testing/Legendas.h"

using plat::testing::LegendasCortadas;

namespace {

// A window with one control at the given geometry.
struct Janela {
    QWidget janela;
    Janela() { janela.resize(400, 300); }
    template <typename T, typename... Args>
    T* Com(QRect r, Args&&... args) {
        auto* c = new T(std::forward<Args>(args)..., &janela);
        c->setGeometry(r);
        return c;
    }
};

TEST(Legendas, EachKindOfControlIsMeasuredAgainstItsText) {
    struct Caso {
        const char* nome;
        std::function<void(Janela&)> montar;
        bool cortada;
    };
    const QString longo = QStringLiteral("Personalizado demais");
    const Caso casos[] = {
        {"wide button", [&](Janela& j) { j.Com<QPushButton>({10, 10, 200, 25}, longo); }, false},
        {"narrow button", [&](Janela& j) { j.Com<QPushButton>({10, 10, 40, 25}, longo); }, true},
        {"narrow check box", [&](Janela& j) { j.Com<QCheckBox>({10, 10, 50, 20}, longo); }, true},
        {"narrow option", [&](Janela& j) { j.Com<QRadioButton>({10, 10, 50, 20}, longo); }, true},
        {"wide option", [&](Janela& j) { j.Com<QRadioButton>({10, 10, 250, 20}, longo); }, false},
        {"narrow label", [&](Janela& j) { j.Com<QLabel>({10, 10, 30, 20}, longo); }, true},
        {"wrapping label", [&](Janela& j) { j.Com<QLabel>({10, 10, 30, 80}, longo)->setWordWrap(true); }, false},
        {"hidden label", [&](Janela& j) { j.Com<QLabel>({10, 10, 30, 20}, longo)->hide(); }, false},
        {"accelerator not measured",
         [&](Janela& j) {
             auto* l = j.Com<QLabel>({10, 10, 0, 20}, QStringLiteral("&&&Fina"));
             l->setBuddy(j.Com<QCheckBox>({100, 100, 20, 20}, QString()));
             l->setFixedWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("&Fina")));
         },
         false},
        {"narrow frame title", [&](Janela& j) { j.Com<QGroupBox>({10, 10, 40, 80}, longo); }, true},
        {"frame border through a child",
         [&](Janela& j) {
             auto* g = j.Com<QGroupBox>({10, 10, 250, 80}, QStringLiteral("Linha"));
             (new QRadioButton(QStringLiteral("&Fina"), g))->setGeometry(150, -2, 60, 16);
         },
         true},
        {"child inside the frame",
         [&](Janela& j) {
             auto* g = j.Com<QGroupBox>({10, 10, 250, 80}, QStringLiteral("Linha"));
             (new QRadioButton(QStringLiteral("&Fina"), g))->setGeometry(10, 30, 60, 16);
         },
         false},
        {"drop-down item wider than its field",
         [&](Janela& j) { j.Com<QComboBox>({10, 10, 60, 22})->addItems({QStringLiteral("A4"), longo}); }, true},
        {"list item wider than its list",
         [&](Janela& j) { j.Com<QListWidget>({10, 10, 60, 80})->addItems({QStringLiteral("A4"), longo}); }, true},
        {"list items that fit",
         [&](Janela& j) { j.Com<QListWidget>({10, 10, 250, 80})->addItems({QStringLiteral("A4"), longo}); }, false},
    };
    for (const Caso& c : casos) {
        Janela j;
        c.montar(j);
        j.janela.show();
        EXPECT_EQ(LegendasCortadas(j.janela).size(), c.cortada ? 1u : 0u) << c.nome;
    }
}

TEST(Legendas, TheExtraCheckSeesEveryShownControl) {
    Janela j;
    j.Com<QLabel>({10, 10, 100, 20}, QStringLiteral("A"))->setObjectName(QStringLiteral("um"));
    j.Com<QLabel>({10, 40, 100, 20}, QStringLiteral("B"))->hide();
    j.janela.show();
    const auto cortadas = LegendasCortadas(j.janela, [](const QWidget& w, std::vector<std::string>& c) {
        if (!w.objectName().isEmpty()) c.push_back(w.objectName().toStdString());
    });
    EXPECT_EQ(cortadas, std::vector<std::string>{"um"});
}

}  // namespace
