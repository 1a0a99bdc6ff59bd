// Timing of the settings store's start on a large file: 30,000 keys in one section, read by a new store.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/SettingsStore.h"

namespace {

const QString kApp = QStringLiteral("Zambrix Zoz");
const QString kSecao = QStringLiteral("Zedizovo-Deruvuru 8.0");
constexpr int kChaves = 30000;

QString Chave(int i) { return QStringLiteral("Chave número %1").arg(i); }

// One file for every benchmark of this run, written once through the store itself.
const QString& ArquivoGrande() {
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString p = pasta.filePath(QStringLiteral("settings.ini"));
        plat::SettingsStore store(p);
        store.UpdateSettings(kApp, kSecao, [](const plat::Settings::SettingsValues&) {
            plat::Settings::SettingsValues valores;
            for (int i = 0; i < kChaves; ++i) valores.emplace_back(Chave(i), QStringLiteral("valor %1").arg(i));
            return valores;
        });
        return p;
    }();
    return caminho;
}

// A program's start: a new store and the twenty or so keys of its settings table.
void BM_InicioCom30000Chaves(benchmark::State& state) {
    const QString& caminho = ArquivoGrande();
    for (auto _ : state) {
        plat::SettingsStore store(caminho);
        for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(store.GetSetting(kApp, kSecao, Chave(i * 1000)));
    }
}
BENCHMARK(BM_InicioCom30000Chaves)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Every key read one by one: linear, since the file is parsed once and only its stamp checked per call.
void BM_LerTodasAs30000Chaves(benchmark::State& state) {
    const QString& caminho = ArquivoGrande();
    for (auto _ : state) {
        plat::SettingsStore store(caminho);
        for (int i = 0; i < kChaves; ++i) benchmark::DoNotOptimize(store.GetSetting(kApp, kSecao, Chave(i)));
    }
}
BENCHMARK(BM_LerTodasAs30000Chaves)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
