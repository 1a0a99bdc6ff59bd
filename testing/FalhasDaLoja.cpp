// The store-failure check every program's tests run.
#include "testing/FalhasDaLoja.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plat::testing {

void ConferirFalhasDaLoja(const ProgramaNaLoja& programa) {
    enum class Falha { Ilegivel, Recusada, Lancada };
    struct Caso {
        Falha falha;
        const char* nome;
        QString inicio;  // the message's text before the store's path
        QString motivo;  // after it
    };
    const QString gravar = programa.texto.isEmpty() ? QStringLiteral("Não foi possível gravar as configurações!")
                                                    : programa.texto;
    const Caso casos[] = {
        {Falha::Ilegivel, "unreadable", QStringLiteral("Não foi possível ler o arquivo de configurações!"),
         QStringLiteral(": É uma pasta\r\rO programa será iniciado com as configurações padrão.")},
        {Falha::Recusada, "write refused", gravar, QStringLiteral(": Sistema de arquivos somente para leitura")},
        {Falha::Lancada, "write throws", gravar, QStringLiteral(": Erro ao gravar as configurações")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(programa.titulo.toStdString() + ", " + c.nome);
        FakeServices fakes;
        const QString caminho = fakes.settings.location;
        switch (c.falha) {
        case Falha::Ilegivel: fakes.settings.unreadable = caminho + QStringLiteral(": É uma pasta"); break;
        case Falha::Recusada:
            fakes.settings.failWrites = true;
            fakes.settings.writeError = caminho + QStringLiteral(": Sistema de arquivos somente para leitura");
            break;
        case Falha::Lancada: fakes.settings.throwWrites = true; break;
        }
        const QString esperado = c.inicio + QStringLiteral("\r\r") + caminho + c.motivo;
        programa.usar(fakes, [&] {
            if (programa.guardaConfiguracoes) fakes.dialogs.ExpectMsgBox(vbOK, esperado);
        });
        const auto& mostradas = fakes.dialogs.Shown();
        const auto daLoja = std::count_if(mostradas.begin(), mostradas.end(), [&](const Prompt& p) {
            return p.kind == Prompt::Kind::MsgBox && p.text.contains(caminho);
        });
        EXPECT_EQ(daLoja, programa.guardaConfiguracoes ? 1 : 0);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_FALSE(fakes.exit.ended) << "the program goes on";
        if (programa.guardaConfiguracoes) {
            const auto it = std::find_if(mostradas.begin(), mostradas.end(),
                                         [&](const Prompt& p) { return p.text.contains(caminho); });
            if (it != mostradas.end()) {
                EXPECT_EQ(MsgBoxIcon(it->flags), vbCritical);
            }
        } else {
            EXPECT_EQ(fakes.settings.writes + fakes.settings.failedWrites, 0);
        }
    }
}

}  // namespace plat::testing
