// The shared sound player on the fake sound service: cut-off, the rule that waits, the failure switches.
#include <gtest/gtest.h>

#include <QtEndian>

#include <map>

#include "controls/SomRecurso.h"
#include "testing/Fakes.h"

using ctl::FalhaSom;
using ctl::SomRecurso;

namespace {

// A mono 16-bit PCM image at 22 050 Hz lasting `ms` milliseconds.
QByteArray Onda(int ms, char amostra) {
    const quint32 dados = quint32(22050 * 2 * ms / 1000);
    QByteArray w(44, '\0');
    auto poe16 = [&](int at, quint16 v) { qToLittleEndian(v, w.data() + at); };
    auto poe32 = [&](int at, quint32 v) { qToLittleEndian(v, w.data() + at); };
    w.replace(0, 4, "RIFF");
    poe32(4, 36 + dados);
    w.replace(8, 8, "WAVEfmt ");
    poe32(16, 16);
    poe16(20, 1);
    poe16(22, 1);
    poe32(24, 22050);
    poe32(28, 44100);
    poe16(32, 2);
    poe16(34, 16);
    w.replace(36, 4, "data");
    poe32(40, dados);
    return w + QByteArray(int(dados), amostra);
}

class SomRecursoTest : public ::testing::Test {
protected:
    SomRecurso::Carregador Carregador() {
        return [this](const QString& nome, const QString& tipo) {
            ++carregados;
            ultimoTipo = tipo;
            const auto it = sons.find(nome);
            if (it == sons.end()) throw plat::Error(326, "não encontrado");
            return it->second;
        };
    }

    plat::testing::FakeServices fakes;
    std::map<QString, QByteArray> sons = {{"B01", Onda(500, 1)}, {"OK1", Onda(200, 2)}};
    int carregados = 0;
    QString ultimoTipo;
};

TEST_F(SomRecursoTest, ANewSoundCutsTheOldAndTheLastOneIsKept) {
    SomRecurso som({}, Carregador());
    EXPECT_TRUE(som.Tocar("B01"));
    EXPECT_EQ(ultimoTipo, "SOM");
    EXPECT_TRUE(som.Tocar("OK1", "OUTROS"));
    EXPECT_EQ(ultimoTipo, "OUTROS");
    EXPECT_TRUE(som.Tocar("OK1", "OUTROS"));
    ASSERT_EQ(fakes.sound.played.size(), 3u);
    EXPECT_EQ(fakes.sound.played[0], sons["B01"]);
    EXPECT_EQ(fakes.sound.played[2], sons["OK1"]);
    // The same sound again loads nothing: the bytes it handed over are the ones it still holds.
    EXPECT_EQ(carregados, 2);
    EXPECT_EQ(som.NomeCache(), "OK1");
    EXPECT_EQ(som.TipoCache(), "OUTROS");
    som.Parar();
    EXPECT_EQ(fakes.sound.stops, 1);

    som.Ligar(false);
    EXPECT_FALSE(som.Tocar("B01"));
    EXPECT_EQ(fakes.sound.played.size(), 3u);
    EXPECT_EQ(carregados, 2);
}

TEST_F(SomRecursoTest, WithoutCutOffASoundStillPlayingIsNotInterrupted) {
    SomRecurso som({.cortar = false}, Carregador());
    EXPECT_TRUE(som.Tocar("B01"));
    fakes.clock.Advance(499);
    EXPECT_FALSE(som.Tocar("OK1"));
    EXPECT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.stops, 0);
    fakes.clock.Advance(1);
    EXPECT_TRUE(som.Tocar("OK1"));
    // Stopping lets the next sound play at once.
    som.Parar();
    EXPECT_TRUE(som.Tocar("B01"));
    EXPECT_EQ(fakes.sound.played.size(), 3u);
}

TEST_F(SomRecursoTest, EachFailureRuleForAMissingResourceAndARefusedPlay) {
    struct Caso {
        FalhaSom falha;
        bool semDispositivo;
        bool desliga;
        bool mensagem;
    };
    for (const Caso c : {Caso{FalhaSom::Ignorar, false, false, false}, Caso{FalhaSom::Ignorar, true, false, false},
                         Caso{FalhaSom::Silenciar, false, true, false}, Caso{FalhaSom::Silenciar, true, true, false},
                         Caso{FalhaSom::Avisar, false, true, true}, Caso{FalhaSom::Avisar, true, true, true},
                         Caso{FalhaSom::AvisarSeFaltar, false, true, true},
                         Caso{FalhaSom::AvisarSeFaltar, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.falha) << " " << c.semDispositivo);
        plat::testing::FakeServices f;
        f.sound.available = !c.semDispositivo;
        carregados = 0;
        SomRecurso som({.falha = c.falha}, Carregador());
        std::vector<int> respostas;
        som.AoFalhar([&](int resposta) { respostas.push_back(resposta); });
        if (c.mensagem) f.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!");
        EXPECT_FALSE(som.Tocar(c.semDispositivo ? "B01" : "NAOEXISTE"));
        if (c.mensagem) {
            EXPECT_EQ(f.dialogs.Last().title, "Som");
            EXPECT_EQ(f.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
        }
        EXPECT_EQ(f.dialogs.Shown().size(), c.mensagem ? 1u : 0u);
        EXPECT_EQ(som.Ligado(), !c.desliga);
        EXPECT_EQ(respostas, c.desliga ? std::vector<int>{c.mensagem ? plat::vbOK : 0} : std::vector<int>{});
        // Once off, no later sound is even loaded; otherwise the next one is tried again.
        f.sound.available = true;
        EXPECT_EQ(som.Tocar("OK1"), !c.desliga);
        EXPECT_EQ(carregados, c.desliga ? 1 : 2);
        EXPECT_EQ(f.sound.played.size(), c.desliga ? 0u : 1u);
    }
}

TEST(DuracaoWavMs, FromTheFormatAndDataChunks) {
    EXPECT_EQ(ctl::DuracaoWavMs(Onda(1000, 0)), 1000);
    EXPECT_EQ(ctl::DuracaoWavMs(Onda(20, 0)), 20);
    EXPECT_EQ(ctl::DuracaoWavMs("não é um som"), 0);
    EXPECT_EQ(ctl::DuracaoWavMs({}), 0);
}

}  // namespace
