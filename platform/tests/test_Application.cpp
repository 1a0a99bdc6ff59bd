// Every program starts with the font twins and Qt's Portuguese button texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

TEST(Application, StandardButtonsSpeakPortuguese) {
    // The test main ran the same start-up as every program.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sim");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Não");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
}

TEST(Application, DesignFontsResolveToTheirMetricTwins) {
    const struct { const char* design; const char* twin; } cases[] = {
        {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "DejaVu Sans"}, {"Tahoma", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(QFont::substitutes(c.design).contains(c.twin, Qt::CaseInsensitive)) << c.design;
        if (QFontDatabase::hasFamily(c.twin)) {
            EXPECT_EQ(QFontInfo(QFont(c.design)).family(), c.twin) << c.design;
        }
    }
}
