// Two running copies store a record each in the real store, each having read the table before the other wrote.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "blockpuzzle/Recordes.h"
#include "blockpuzzle/TessalyneModulo.h"
#include "platform/SettingsStore.h"
#include "testing/Fakes.h"

using namespace tessalyne;

namespace {

// One copy at the end of a game: reads the records, says so, waits for a line, stores its record.
int RodarCopia() {
    plat::SettingsStore store(qEnvironmentVariable("ZZ_RECORDES_ARQUIVO"));
    plat::Services servicos = plat::Current();
    servicos.settings = &store;
    plat::Install(servicos);
    ModTessalyne m;
    if (!LerRecordes(m)) return 2;
    std::fputs("lido\n", stdout);
    std::fflush(stdout);
    char linha[16];
    if (!std::fgets(linha, sizeof linha, stdin)) return 3;
    const QStringList pedido = qEnvironmentVariable("ZZ_RECORDES_PEDIDO").split(u',');
    QString motivo;
    return GravarRecorde(m, pedido[1].toInt(), pedido[2].toInt(), pedido[0], pedido[3].toInt(), motivo) ? 0 : 1;
}

[[maybe_unused]] const bool kEhCopia = [] {
    if (qEnvironmentVariableIsEmpty("ZZ_RECORDES_ARQUIVO")) return false;
    std::exit(RodarCopia());
}();

TEST(RecordesDuasCopias, NeitherCopyLosesTheOthersRecord) {
    struct Caso {
        const char* a;  // name, level, variant, seconds
        const char* b;
        const char* esperadoA;  // holder and time of a's entry afterwards
        const char* esperadoB;
    };
    for (const Caso& c : {Caso{"Ana,1,1,100", "Bia,2,1,200", "Ana,100", "Bia,200"},
                          // the same entry: the better time stays, whoever writes last
                          Caso{"Ana,1,1,100", "Bia,1,1,300", "Ana,100", "Ana,100"},
                          Caso{"Ana,1,1,300", "Bia,1,1,100", "Bia,100", "Bia,100"}}) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("Zambrix Zoz/settings.ini");
        QProcess copias[2];
        const char* pedidos[2] = {c.a, c.b};
        for (int i = 0; i < 2; ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("ZZ_RECORDES_ARQUIVO", arquivo);
            env.insert("ZZ_RECORDES_PEDIDO", QString::fromUtf8(pedidos[i]));
            copias[i].setProcessEnvironment(env);
            copias[i].start(QCoreApplication::applicationFilePath(), {});
            ASSERT_TRUE(copias[i].waitForReadyRead(30000));
        }
        for (QProcess& copia : copias) {
            copia.write("gravar\n");
            ASSERT_TRUE(copia.waitForFinished(30000));
            EXPECT_EQ(copia.exitCode(), 0) << copia.readAllStandardError().toStdString();
        }
        plat::SettingsStore store(arquivo);
        const auto entrada = [&](const char* pedido) {
            const QStringList p = QString::fromUtf8(pedido).split(u',');
            const int n = p[1].toInt(), v = p[2].toInt();
            return store.GetSetting(NomeAplicativo, TituloPrograma, ChaveRecordista(n, v)) + u',' +
                   store.GetSetting(NomeAplicativo, TituloPrograma, ChaveRecorde(n, v));
        };
        EXPECT_EQ(entrada(c.a), QString::fromUtf8(c.esperadoA));
        EXPECT_EQ(entrada(c.b), QString::fromUtf8(c.esperadoB));
    }
}

}  // namespace
