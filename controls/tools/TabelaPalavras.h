// The word table of a word file: reads the UTF-8 text table, checks every record and writes the 128-byte word records.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

#include "controls/Palavras.h"
#include "platform/Cp1252.h"
#include "platform/Records.h"

namespace ctl::tabela {

inline constexpr int TamanhoCampo = plat::PalavraComDicas::TamanhoCampo;
inline constexpr int TamanhoRegistro = plat::PalavraComDicas::TamanhoRegistro;

// What a program's word file holds: words of these lengths, with three hints each or alone (a word list without
// hints, as the word search keeps); the crossword's unless told otherwise.
struct Regras {
    int minimoLetras = 3;
    int maximoLetras = 16;
    bool comDicas = true;
    // Characters a word may hold besides the alphabet's letters (a blank, a hyphen); none unless told.
    QString outrosCaracteres = QString();
};

struct Registro {
    QString palavra, dica1, dica2, dica3;
};

struct Resultado {
    std::vector<Registro> registros;
    QStringList erros;  // "linha n: ..." for every line that does not fit
};

inline QString ConferirDica(const QString& dica, const char* nome) {
    if (dica.trimmed().isEmpty()) return QString("%1 vazia").arg(nome);
    if (dica != dica.trimmed()) return QString("%1 com espaços nas pontas").arg(nome);
    if (dica.size() > TamanhoCampo) return QString("%1 com %2 caracteres (máximo %3)").arg(nome).arg(dica.size()).arg(TamanhoCampo);
    for (QChar c : dica)
        if (!plat::IsCp1252(c)) return QString("%1 com o caractere '%2' fora do Windows-1252").arg(nome, QString(c));
    return {};
}

// Reads the table: one record a line, its four fields (or the word alone) separated by tabs; blank lines and lines
// starting with # are skipped.
inline Resultado LerTabela(const QString& texto, const Regras& regras = {}) {
    Resultado r;
    std::set<QString> vistas;
    const QStringList linhas = texto.split('\n');
    for (int n = 0; n < linhas.size(); ++n) {
        QString linha = linhas[n];
        if (linha.endsWith('\r')) linha.chop(1);
        if (linha.trimmed().isEmpty() || linha.startsWith('#')) continue;
        const QString onde = QString("linha %1: ").arg(n + 1);
        const QStringList campos = linha.split('\t');
        const qsizetype esperados = regras.comDicas ? 4 : 1;
        if (campos.size() != esperados) {
            r.erros << onde + QString("%1 campos em vez de %2").arg(campos.size()).arg(esperados);
            continue;
        }
        const Registro reg{campos[0], campos.value(1), campos.value(2), campos.value(3)};
        QStringList problemas;
        if (reg.palavra.size() < regras.minimoLetras || reg.palavra.size() > regras.maximoLetras)
            problemas << QString("palavra com %1 letras (de %2 a %3)")
                             .arg(reg.palavra.size())
                             .arg(regras.minimoLetras)
                             .arg(regras.maximoLetras);
        for (QChar c : reg.palavra)
            if (!LetraDoAlfabeto(c) && !regras.outrosCaracteres.contains(c)) {
                problemas << QString("palavra com o caractere '%1' fora do alfabeto").arg(c);
                break;
            }
        if (!vistas.insert(reg.palavra).second) problemas << "palavra repetida";
        for (const auto& [dica, nome] : {std::pair{&reg.dica1, "dica fácil"}, std::pair{&reg.dica2, "dica média"},
                                         std::pair{&reg.dica3, "dica difícil"}}) {
            const QString e = regras.comDicas ? ConferirDica(*dica, nome) : QString();
            if (!e.isEmpty()) problemas << e;
        }
        if (problemas.isEmpty()) r.registros.push_back(reg);
        else
            for (const QString& p : problemas) r.erros << onde + reg.palavra + ": " + p;
    }
    return r;
}

// The records back to back, each field padded with spaces to 32 bytes, no header.
inline QByteArray CodificarRegistros(const std::vector<Registro>& registros) {
    QByteArray saida;
    saida.reserve(qsizetype(registros.size()) * TamanhoRegistro);
    for (const Registro& r : registros) saida += plat::PalavraComDicas{r.palavra, r.dica1, r.dica2, r.dica3}.Encode();
    return saida;
}

}  // namespace ctl::tabela
