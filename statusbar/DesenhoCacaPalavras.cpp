// The stored design of the word-search window's status bar.
#include "statusbar/DesenhoCacaPalavras.h"

#include "platform/Font.h"

namespace sb {

ctl::PropertyBag PropriedadesCacaPalavras(const QString& horaDesenho) {
    ctl::PropertyBag bag;
    bag.Write<qint64>("BackColor", 0x8000000F);
    bag.Write<qint64>("ForeColor", 0x80000012);
    bag.Write<qint64>("ForeColorDissabled", 0x80000011);
    bag.Write<qint64>("MaskColor", 0x00FF00FF);
    bag.Write<plat::Font>("Font", plat::Font{QStringLiteral("MS Sans Serif"), 8.25});
    bag.Write<bool>("ShowGripper", false);
    bag.Write<bool>("ShowSeperators", false);
    bag.Write<bool>("UseWindowsColors", true);
    bag.Write<bool>("TopLine", false);
    bag.Write<QByteArray>("BckGrndPic", QByteArray());
    bag.Write<int>("NumberOfPanels", 2);
    struct Painel {
        int largura, minima, tipo, alinhamento, externa;
        QString texto;
    };
    const Painel paineis[] = {{566, 0, 1, 0, 2, QString()}, {56, 100, 2, 1, 0, horaDesenho}};
    for (int n = 1; n <= 2; ++n) {
        const Painel& p = paineis[n - 1];
        const QString k = QString::number(n);
        bag.Write<int>("PWidth" + k, p.largura);
        bag.Write<int>("PMinWidth" + k, p.minima);
        bag.Write<QString>("pTTText" + k, QString());
        bag.Write<int>("pType" + k, p.tipo);
        bag.Write<QString>("pText" + k, p.texto);
        bag.Write<int>("pTextAlignment" + k, p.alinhamento);
        bag.Write<QByteArray>("PanelPicture" + k, QByteArray());
        bag.Write<int>("PanelPicAlignment" + k, 0);
        bag.Write<qint64>("pBckgColor" + k, 0x8000000F);
        bag.Write<int>("pGradient" + k, 0);
        bag.Write<int>("pEdgeSpacing" + k, 0);
        bag.Write<int>("pEdgeInner" + k, 0);
        bag.Write<int>("pEdgeOuter" + k, p.externa);
    }
    return bag;
}

}  // namespace sb
