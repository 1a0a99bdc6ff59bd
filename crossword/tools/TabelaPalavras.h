// The word table: reads the UTF-8 text table, checks every record and writes the 128-byte word records.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace zadorira::tabela {

inline constexpr int TamanhoCampo = 32;
inline constexpr int TamanhoRegistro = 4 * TamanhoCampo;
inline constexpr int MinimoLetras = 3;
inline constexpr int MaximoLetras = 16;

struct Registro {
    QString palavra, dica1, dica2, dica3;
};

struct Resultado {
    std::vector<Registro> registros;
    QStringList erros;  // "linha n: ..." for every line that does not fit
};

// The capitals a word may hold: A-Z and the accented capitals of 192-197, 199-207, 210-214, 217-220.
inline bool LetraDoAlfabeto(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 192 && u <= 197) || (u >= 199 && u <= 207) || (u >= 210 && u <= 214) ||
           (u >= 217 && u <= 220);
}

// Windows-1252 byte of a character, or nothing when the code page has none for it.
inline std::optional<unsigned char> ByteCp1252(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    static constexpr std::array<char16_t, 32> Extras = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        if (Extras[i] != 0 && Extras[i] == u) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

inline QString ConferirDica(const QString& dica, const char* nome) {
    if (dica.trimmed().isEmpty()) return QString("%1 vazia").arg(nome);
    if (dica != dica.trimmed()) return QString("%1 com espaços nas pontas").arg(nome);
    if (dica.size() > TamanhoCampo) return QString("%1 com %2 caracteres (máximo %3)").arg(nome).arg(dica.size()).arg(TamanhoCampo);
    for (QChar c : dica)
        if (!ByteCp1252(c)) return QString("%1 com o caractere '%2' fora do Windows-1252").arg(nome, QString(c));
    return {};
}

// Reads the table: one record a line, four fields separated by tabs; blank lines and lines starting with # are skipped.
inline Resultado LerTabela(const QString& texto) {
    Resultado r;
    std::set<QString> vistas;
    const QStringList linhas = texto.split('\n');
    for (int n = 0; n < linhas.size(); ++n) {
        QString linha = linhas[n];
        if (linha.endsWith('\r')) linha.chop(1);
        if (linha.trimmed().isEmpty() || linha.startsWith('#')) continue;
        const QString onde = QString("linha %1: ").arg(n + 1);
        const QStringList campos = linha.split('\t');
        if (campos.size() != 4) {
            r.erros << onde + QString("%1 campos em vez de 4").arg(campos.size());
            continue;
        }
        const Registro reg{campos[0], campos[1], campos[2], campos[3]};
        QStringList problemas;
        if (reg.palavra.size() < MinimoLetras || reg.palavra.size() > MaximoLetras)
            problemas << QString("palavra com %1 letras (de %2 a %3)").arg(reg.palavra.size()).arg(MinimoLetras).arg(MaximoLetras);
        for (QChar c : reg.palavra)
            if (!LetraDoAlfabeto(c)) {
                problemas << QString("palavra com o caractere '%1' fora do alfabeto").arg(c);
                break;
            }
        if (!vistas.insert(reg.palavra).second) problemas << "palavra repetida";
        for (const auto& [dica, nome] : {std::pair{&reg.dica1, "dica fácil"}, std::pair{&reg.dica2, "dica média"},
                                         std::pair{&reg.dica3, "dica difícil"}}) {
            const QString e = ConferirDica(*dica, nome);
            if (!e.isEmpty()) problemas << e;
        }
        if (problemas.isEmpty()) r.registros.push_back(reg);
        else
            for (const QString& p : problemas) r.erros << onde + reg.palavra + ": " + p;
    }
    return r;
}

inline void AcrescentarCampo(QByteArray& saida, const QString& texto) {
    QByteArray campo(TamanhoCampo, ' ');
    for (int i = 0; i < texto.size() && i < TamanhoCampo; ++i) campo[i] = static_cast<char>(ByteCp1252(texto[i]).value_or('?'));
    saida.append(campo);
}

// The records back to back, each field padded with spaces to 32 bytes, no header.
inline QByteArray CodificarRegistros(const std::vector<Registro>& registros) {
    QByteArray saida;
    saida.reserve(int(registros.size()) * TamanhoRegistro);
    for (const Registro& r : registros) {
        AcrescentarCampo(saida, r.palavra);
        AcrescentarCampo(saida, r.dica1);
        AcrescentarCampo(saida, r.dica2);
        AcrescentarCampo(saida, r.dica3);
    }
    return saida;
}

}  // namespace zadorira::tabela
