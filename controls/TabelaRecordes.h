// The record tables of a timed game: eight best times per difficulty, the rating of a time, the stored form.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace ctl {

constexpr int NumDificuldadesRecordes = 3;
constexpr int NumRecordes = 8;
constexpr int TamanhoNomeRecordista = 20;
// Joins the entries of one stored list; a name must never hold it.
constexpr QChar SeparadorRecordes = QChar(11);
constexpr int SegundosPorDia = 86400;

// The record holders' names and their times in whole seconds as text, best first; entry k of both belongs together.
struct ListaRecordes {
    std::array<QString, NumRecordes> Recordistas;
    std::array<QString, NumRecordes> Recordes;
    friend bool operator==(const ListaRecordes&, const ListaRecordes&) = default;
};

class TabelaRecordes {
public:
    // The stored keys of difficulty d: "Recordista d" holds the names, "Recorde d" the times.
    static QString ChaveRecordistas(int d) { return QStringLiteral("Recordista ") + QString::number(d); }
    static QString ChaveRecordes(int d) { return QStringLiteral("Recorde ") + QString::number(d); }

    // Reads the six keys of the program's section; missing keys give empty lists and older, shorter
    // tables are converted in memory only.
    static TabelaRecordes Ler(const QString& app, const QString& secao);
    // Writes all six keys; false when the store could not be written (its LastError says why).
    bool Gravar(const QString& app, const QString& secao) const;
    // Stores a new entry of difficulty d as another running copy may have left the table: under the store's
    // lock the stored table is read again, the entry placed where its time belongs in it (nowhere when
    // eight equal or better times are there by now) and only difficulty d's two keys written. This table
    // becomes the stored one. False when the store could not be written.
    bool InserirGravando(const QString& app, const QString& secao, int d, const QString& nome, std::int64_t decorrido);

    // Builds the lists of one difficulty from the two stored values, converting an older table.
    static ListaRecordes DeTextos(const QString& recordistas, const QString& recordes);
    static QString Juntar(const std::array<QString, NumRecordes>& entradas);

    // Difficulty 1 to 3; others throw std::out_of_range.
    ListaRecordes& Dificuldade(int d);
    const ListaRecordes& Dificuldade(int d) const;

    // The place (0 to 7) a time of decorrido seconds takes in difficulty d: the first entry that is free or
    // slower; an equal time stays ahead. -1 when every place holds an equal or better time.
    int Posicao(int d, std::int64_t decorrido) const;
    // Moves entries k..6 one place down (entry 7 drops out) and puts the name and time at k.
    void Inserir(int d, int k, const QString& nome, std::int64_t decorrido);

    friend bool operator==(const TabelaRecordes&, const TabelaRecordes&) = default;

private:
    std::array<ListaRecordes, NumDificuldadesRecordes> listas_;
};

// The rating of a time by its whole minutes.
QString AvaliarTempo(std::int64_t decorrido);
// The same with a program's own bands: limites holds the last minute of "Meus parabéns!", "Muito bom!", "Bom!"
// and "Regular!"; above the last comes "Antes tarde do que nunca!".
QString AvaliarTempo(std::int64_t decorrido, const std::array<int, 4>& limites);
// Seconds shown as a time of day, "hh:mm:ss"; a day or more wraps round.
QString FormatarTempo(std::int64_t segundos);
// Whole seconds from inicio to agora, both seconds since midnight; a game that ran past midnight is counted
// on into the next day instead of going negative.
std::int64_t TempoDecorrido(double agora, double inicio);
// A typed name as the table keeps it: blanks trimmed at both ends, the separator removed, at most 20 characters.
QString NomeRecordista(const QString& digitado);

}  // namespace ctl
