// The word lists beside the program: six themes, each read back whole, of distinct words of the alphabet in order.
#include <QCollator>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <set>

#include "controls/Palavras.h"
#include "wordsearch/ArquivoCP.h"

using namespace ruvuzeze;

namespace {

QString PastaDoPrograma() { return QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath(); }

TEST(PalavrasCP, EveryShippedListReadsBackWithTheRulesKept) {
    const std::vector<ArquivoCP> arquivos = ListarArquivosCP(PastaDoPrograma());
    QStringList nomes;
    for (const ArquivoCP& a : arquivos) nomes << a.nome;
    EXPECT_EQ(nomes, (QStringList{"Animais", "Corpo humano", "Frutas", "Objetos da casa", "Países", "Profissões"}));
    const QCollator& colacao = ctl::ColacaoPortuguesa();
    for (const ArquivoCP& a : arquivos) {
        const auto palavras = LerArquivoCP(a.caminho);
        ASSERT_TRUE(palavras.has_value()) << a.nome.toStdString();
        EXPECT_GE(palavras->size(), 80) << a.nome.toStdString();
        EXPECT_EQ(std::set<QString>(palavras->begin(), palavras->end()).size(), std::size_t(palavras->size()));
        for (qsizetype i = 0; i < palavras->size(); ++i) {
            const QString& p = (*palavras)[i];
            EXPECT_TRUE(p.size() >= 3 && p.size() <= 16) << p.toStdString();
            EXPECT_EQ(ctl::FiltrarPalavra(p), p) << p.toStdString();
            if (i > 0) {
                EXPECT_LT(colacao.compare((*palavras)[i - 1], p), 0) << p.toStdString();
            }
        }
    }
}

}  // namespace
