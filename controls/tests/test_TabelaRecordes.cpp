// Record tables: rating bands, placing a time, the stored form and the conversion of older tables.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "controls/TabelaRecordes.h"
#include "platform/SettingsStore.h"
#include "testing/Fakes.h"

using namespace ctl;

namespace {

const QString kApp = QStringLiteral("Zambrix Zoz");
const QString kSecao = QStringLiteral("Jogo de teste");
const QChar kVT(11);

QString Juntos(std::initializer_list<const char*> partes) {
    QStringList l;
    for (const char* p : partes) l << QString::fromUtf8(p);
    return l.join(kVT);
}

}  // namespace

TEST(AvaliarTempo, EachBandAndItsEdges) {
    struct Caso {
        int segundos;
        const char* avaliacao;
    };
    const Caso casos[] = {
        {0, "Meus parabéns!"},         {10 * 60 + 59, "Meus parabéns!"}, {11 * 60, "Muito bom!"},
        {25 * 60 + 30, "Muito bom!"},  {25 * 60 + 59, "Muito bom!"},     {26 * 60, "Bom!"},
        {40 * 60 + 59, "Bom!"},        {41 * 60, "Regular!"},            {60 * 60 + 59, "Regular!"},
        {61 * 60, "Antes tarde do que nunca!"}, {30 * 3600, "Antes tarde do que nunca!"},
    };
    for (const auto& c : casos) EXPECT_EQ(AvaliarTempo(c.segundos), QString::fromUtf8(c.avaliacao)) << c.segundos;
}

TEST(TempoDecorrido, TruncatesAndNeverGoesNegativeAtMidnight) {
    EXPECT_EQ(TempoDecorrido(1000.9, 100.0), 900);
    EXPECT_EQ(TempoDecorrido(100.0, 99.5), 0);
    // Started at 23:50, finished at 00:10 the next day.
    EXPECT_EQ(TempoDecorrido(600.0, 86400.0 - 600.0), 1200);
    // A penalty moved the start before midnight of the day the game began.
    EXPECT_EQ(TempoDecorrido(300.0, -600.0), 900);
}

TEST(FormatarTempo, TimeOfDayWrappingAtADay) {
    EXPECT_EQ(FormatarTempo(0), "00:00:00");
    EXPECT_EQ(FormatarTempo(754), "00:12:34");
    EXPECT_EQ(FormatarTempo(86399), "23:59:59");
    EXPECT_EQ(FormatarTempo(86400 + 3661), "01:01:01");
}

TEST(NomeRecordista, TrimsDropsTheSeparatorAndCutsAtTwenty) {
    EXPECT_EQ(NomeRecordista("   "), "");
    EXPECT_EQ(NomeRecordista("  Ana Maria  "), "Ana Maria");
    EXPECT_EQ(NomeRecordista("  Maximiliano de Souza Pe  "), "Maximiliano de Souza");
    EXPECT_EQ(NomeRecordista(QStringLiteral("Jo") + kVT + "ana"), "Joana");
    EXPECT_EQ(NomeRecordista(QString(kVT)), "");
}

TEST(TabelaRecordes, PlaceIsFirstFreeOrSlowerEntryAndEqualTimesStayAhead) {
    TabelaRecordes t;
    EXPECT_EQ(t.Posicao(1, 500), 0);  // an empty table

    auto& l = t.Dificuldade(2);
    const int tempos[] = {100, 200, 300, 400, 500, 600, 700, 800};
    for (int k = 0; k < NumRecordes; ++k) {
        l.Recordistas[k] = QString("J%1").arg(k + 1);
        l.Recordes[k] = QString::number(tempos[k]);
    }
    EXPECT_EQ(t.Posicao(2, 300), 3);  // equal to place 3 goes to place 4
    EXPECT_EQ(t.Posicao(2, 50), 0);
    EXPECT_EQ(t.Posicao(2, 800), -1);
    EXPECT_EQ(t.Posicao(2, 801), -1);

    t.Inserir(2, 3, "Novo", 300);
    EXPECT_EQ(l.Recordistas[2], "J3");
    EXPECT_EQ(l.Recordistas[3], "Novo");
    EXPECT_EQ(l.Recordes[3], "300");
    EXPECT_EQ(l.Recordistas[4], "J4");
    EXPECT_EQ(l.Recordistas[7], "J7");  // the old eighth place is lost
    EXPECT_EQ(l.Recordes[7], "700");

    // A free time text counts as free even when a name stands beside it.
    l.Recordes[5] = "";
    EXPECT_EQ(t.Posicao(2, 10000), 5);
    EXPECT_THROW(t.Dificuldade(4), std::out_of_range);
}

TEST(TabelaRecordes, StoredFormJoinsEightEntriesWithCharacter11) {
    plat::testing::FakeServices fakes;
    TabelaRecordes t;
    t.Inserir(3, 0, "Ana", 754);
    t.Gravar(kApp, kSecao);

    EXPECT_EQ(fakes.settings.Stored(kApp, kSecao, "Recordista 3"), Juntos({"Ana", "", "", "", "", "", "", ""}));
    EXPECT_EQ(fakes.settings.Stored(kApp, kSecao, "Recorde 3"), Juntos({"754", "", "", "", "", "", "", ""}));
    EXPECT_EQ(fakes.settings.Stored(kApp, kSecao, "Recorde 3")->count(kVT), 7);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(fakes.settings.Stored(kApp, kSecao, QString("Recordista %1").arg(d)), QString(7, kVT));
        EXPECT_EQ(fakes.settings.Stored(kApp, kSecao, QString("Recorde %1").arg(d)), QString(7, kVT));
    }
    EXPECT_EQ(TabelaRecordes::Ler(kApp, kSecao), t);
}

TEST(TabelaRecordes, MissingKeysReadAsEmptyTables) {
    plat::testing::FakeServices fakes;
    EXPECT_EQ(TabelaRecordes::Ler(kApp, kSecao), TabelaRecordes());
    EXPECT_EQ(fakes.settings.writes, 0);
}

TEST(TabelaRecordes, OlderShorterTablesAreConvertedInMemoryOnly) {
    plat::testing::FakeServices fakes;
    fakes.settings.SaveSetting(kApp, kSecao, "Recordista 1", "Velho");
    fakes.settings.SaveSetting(kApp, kSecao, "Recorde 1", "12");
    fakes.settings.SaveSetting(kApp, kSecao, "Recordista 2", Juntos({"A", "B", "C"}));
    fakes.settings.SaveSetting(kApp, kSecao, "Recorde 2", Juntos({"2", "5", "9"}));
    // A complete table is taken as it stands.
    fakes.settings.SaveSetting(kApp, kSecao, "Recordista 3", Juntos({"X", "", "", "", "", "", "", ""}));
    fakes.settings.SaveSetting(kApp, kSecao, "Recorde 3", Juntos({"12", "", "", "", "", "", "", ""}));
    const int writes = fakes.settings.writes;

    const TabelaRecordes t = TabelaRecordes::Ler(kApp, kSecao);
    EXPECT_EQ(t.Dificuldade(1).Recordistas[0], "Velho");
    EXPECT_EQ(t.Dificuldade(1).Recordes[0], "720");
    for (int k = 1; k < NumRecordes; ++k) {
        EXPECT_EQ(t.Dificuldade(1).Recordistas[k], "");
        EXPECT_EQ(t.Dificuldade(1).Recordes[k], "");
    }
    // Only the first time was ever kept in minutes.
    EXPECT_EQ(t.Dificuldade(2).Recordes[0], "120");
    EXPECT_EQ(t.Dificuldade(2).Recordes[1], "5");
    EXPECT_EQ(t.Dificuldade(2).Recordistas[2], "C");
    EXPECT_EQ(t.Dificuldade(3).Recordes[0], "12");
    EXPECT_EQ(fakes.settings.writes, writes);
    EXPECT_EQ(fakes.settings.Stored(kApp, kSecao, "Recorde 1"), "12");
}

TEST(TabelaRecordes, OldTableWithoutAHolderKeepsItsTime) {
    const ListaRecordes l = TabelaRecordes::DeTextos("", "7");
    EXPECT_EQ(l.Recordes[0], "7");
    EXPECT_EQ(l.Recordistas[0], "");
}

// Two running copies, each with its own store on one file, each storing a name from a table read before the other's.
TEST(TabelaRecordes, TwoCopiesStoringAtOnceKeepBothEntries) {
    plat::testing::FakeServices fakes;
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    plat::SettingsStore primeira(path);
    plat::SettingsStore segunda(path);
    ASSERT_TRUE(primeira.SaveSetting(kApp, kSecao, "Recordista 3", "Zeca"));
    ASSERT_TRUE(primeira.SaveSetting(kApp, kSecao, "Recorde 3", "900"));

    const auto usar = [&](plat::Settings& store) { plat::Current().settings = &store; };
    usar(primeira);
    TabelaRecordes a = TabelaRecordes::Ler(kApp, kSecao);
    usar(segunda);
    TabelaRecordes b = TabelaRecordes::Ler(kApp, kSecao);

    usar(primeira);
    ASSERT_TRUE(a.InserirGravando(kApp, kSecao, 1, "Ana", 300));
    usar(segunda);
    ASSERT_TRUE(b.InserirGravando(kApp, kSecao, 1, "Bia", 200));
    EXPECT_EQ(b.Dificuldade(1).Recordistas[0], "Bia");
    EXPECT_EQ(b.Dificuldade(1).Recordistas[1], "Ana");

    usar(primeira);
    const TabelaRecordes lida = TabelaRecordes::Ler(kApp, kSecao);
    EXPECT_EQ(lida, b);
    EXPECT_EQ(lida.Dificuldade(3).Recordistas[0], "Zeca");
    plat::Current().settings = &fakes.settings;
}

TEST(TabelaRecordes, AStoreThatCannotBeWrittenIsReportedAndTheTableKept) {
    plat::testing::FakeServices fakes;
    TabelaRecordes t;
    fakes.settings.failWrites = true;
    EXPECT_FALSE(t.InserirGravando(kApp, kSecao, 2, "Ana", 10));
    EXPECT_FALSE(fakes.settings.LastError().isEmpty());
    EXPECT_EQ(t, TabelaRecordes());
    EXPECT_FALSE(t.Gravar(kApp, kSecao));
}
