// The crossword generator's rules: the word file, the placement of the words and their renumbering.
#include "crossword/Gerador.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace zadorira {

namespace {

std::filesystem::path Caminho(const QString& caminho) { return std::filesystem::path(caminho.toStdU16String()); }

long Arredondar(double x) { return static_cast<long>(plat::RoundHalfEven(x)); }

// A pick among n choices counted from 1, as the generator draws records and candidates.
int Sortear(plat::Random& aleatorio, int n) {
    return static_cast<int>(Arredondar(static_cast<double>(aleatorio.Rnd()) * n * 10) % n) + 1;
}

// The current word: trimmed upper case, and its letter codes as the grid stores them.
struct Palavra {
    QString texto;
    std::vector<std::uint8_t> codigos;
    // A character whose code reads as an identifier would corrupt the grid, so such a word is never placed.
    bool colocavel = true;

    int Tamanho() const { return static_cast<int>(codigos.size()); }
};

Palavra Preparar(PalavraComDicas& registro) {
    registro.Palavra = plat::UCase(registro.Palavra);
    Palavra palavra;
    // Through the code page and back, so a character the files cannot hold is the '?' the grid keeps.
    palavra.texto = plat::FromCp1252(plat::ToCp1252(plat::Trim(registro.Palavra)));
    palavra.codigos.reserve(static_cast<std::size_t>(palavra.texto.size()));
    for (QChar c : palavra.texto) {
        const std::uint8_t codigo = CodigoLetra(c);
        if (!EhLetra(codigo)) palavra.colocavel = false;
        palavra.codigos.push_back(codigo);
    }
    return palavra;
}

bool PodeSerPrimeira(const Palavra& palavra, const Dimensoes& dimensoes) {
    const int tamanho = palavra.Tamanho();
    return palavra.colocavel && tamanho >= 1 && tamanho <= MaximoLetrasPrimeira &&
           tamanho <= std::min(dimensoes.Colunas, dimensoes.Linhas) - 5;
}

// The word fits at (x, y) going (dx, dy): its cells are empty or hold its own letter, and it crosses one.
// Its letters are all above the identifier codes, so a mark or end cell never matches.
bool Encaixa(const Grade& grade, const Palavra& palavra, int x, int y, int dx, int dy) {
    bool cruza = false;
    for (int i = 0; i < palavra.Tamanho(); ++i) {
        const std::uint8_t codigo = grade(x + i * dx, y + i * dy);
        if (codigo == 0) continue;
        if (codigo != palavra.codigos[static_cast<std::size_t>(i)]) return false;
        cruza = true;
    }
    return cruza;
}

struct Candidatos {
    std::array<Celula, MaximoCandidatos> celulas;
    int quantos = 0;
};

// Scans rows (horizontal) or columns (vertical) from the top left until MaximoCandidatos places are found.
Candidatos Procurar(const Grade& grade, const Palavra& palavra, const Dimensoes& dimensoes, bool horizontal) {
    Candidatos candidatos;
    const int tamanho = palavra.Tamanho();
    const int dx = horizontal ? 1 : 0;
    const int dy = horizontal ? 0 : 1;
    const int externoMax = horizontal ? dimensoes.Linhas : dimensoes.Colunas;
    const int internoMax = (horizontal ? dimensoes.Colunas : dimensoes.Linhas) - tamanho + 1;
    for (int externo = 2; externo <= externoMax; ++externo) {
        for (int interno = 2; interno <= internoMax; ++interno) {
            const int x = horizontal ? interno : externo;
            const int y = horizontal ? externo : interno;
            if (grade(x - dx, y - dy) != 0 || grade(x + tamanho * dx, y + tamanho * dy) != 0) continue;
            if (Encaixa(grade, palavra, x, y, dx, dy))
                candidatos.celulas[static_cast<std::size_t>(candidatos.quantos++)] = Celula{x, y};
            if (candidatos.quantos == MaximoCandidatos) return candidatos;
        }
    }
    return candidatos;
}

// Records the placed word j on the grid with its plain form and hints, then tells the window.
void Assentar(int j, const Palavra& palavra, Vetor<PalavraColocada>& palavras, Grade& grade,
              const Vetor<PalavraComDicas>& lista, AcompanhamentoGerador& acompanhamento) {
    PalavraColocada& colocada = palavras(j);
    colocada.RuvuzezEemAcentos = SemAcentos(palavra.texto);
    const PalavraComDicas& registro = lista(colocada.IndiceLista);
    colocada.Dica1 = plat::Trim(registro.Dica1);
    colocada.Dica2 = plat::Trim(registro.Dica2);
    colocada.Dica3 = plat::Trim(registro.Dica3);

    const Celula identificador = CelulaIdentificador(colocada);
    const Celula fim = CelulaFinal(colocada);
    grade(identificador.Coluna, identificador.Linha) = static_cast<std::uint8_t>(j);
    grade(fim.Coluna, fim.Linha) = static_cast<std::uint8_t>(j);
    for (int i = 1; i <= colocada.Tamanho; ++i) {
        const Celula celula = CelulaLetra(colocada, i);
        grade(celula.Coluna, celula.Linha) = palavra.codigos[static_cast<std::size_t>(i - 1)];
    }
    acompanhamento.Colocou(j, palavras, grade);
}

}  // namespace

EstadoArquivoRuvuzeze VerificarArquivoRuvuzeze(const QString& caminho) {
    std::error_code erro;
    const std::filesystem::path arquivo = Caminho(caminho);
    if (!std::filesystem::exists(arquivo, erro) || std::filesystem::is_directory(arquivo, erro))
        return EstadoArquivoRuvuzeze::Inexistente;
    const auto bytes = std::filesystem::file_size(arquivo, erro);
    if (erro || bytes < static_cast<std::uintmax_t>(TamanhoRegistro)) return EstadoArquivoRuvuzeze::Vazio;
    return EstadoArquivoRuvuzeze::Pronto;
}

int ContarRegistros(std::int64_t bytes) {
    if (bytes <= 0) return 0;
    const std::int64_t inteiros = bytes / TamanhoRegistro;
    const std::int64_t resto = bytes % TamanhoRegistro;
    const bool acima = resto > TamanhoRegistro / 2 || (resto == TamanhoRegistro / 2 && inteiros % 2 == 1);
    return static_cast<int>(inteiros + (acima ? 1 : 0));
}

Vetor<PalavraComDicas> LerRegistros(const QByteArray& conteudo) {
    Vetor<PalavraComDicas> lista(ContarRegistros(conteudo.size()));
    for (int j = 1; j <= lista.Tamanho(); ++j)
        lista(j) = PalavraComDicas::Decode(conteudo.mid(static_cast<qsizetype>(j - 1) * TamanhoRegistro, TamanhoRegistro));
    return lista;
}

std::optional<Vetor<PalavraComDicas>> LerArquivoRuvuzeze(const QString& caminho) {
    try {
        return LerRegistros(plat::RecordFile::Open(caminho, TamanhoRegistro).Bytes());
    } catch (const plat::Error&) {
        return std::nullopt;
    }
}

Vetor<PalavraComDicas> ListaPersonalizada(const Fixo<PalavraComDicas, NumRuvuzeze>& personalizadas) {
    Vetor<PalavraComDicas> lista(NumRuvuzeze);
    for (int j = 1; j <= NumRuvuzeze; ++j) lista(j) = personalizadas(j);
    return lista;
}

std::optional<Cruzada> ColocarRuvuzeze(Vetor<PalavraComDicas>& lista, plat::Random& aleatorio, const plat::Clock& relogio,
                                       AcompanhamentoGerador& acompanhamento, const Dimensoes& dimensoes) {
    const int total = lista.Tamanho();
    if (total < NumRuvuzeze) throw std::invalid_argument("fewer records than words to place");

    // Seeded once: a clock that has not moved since the last attempt would otherwise replay the same few seeds.
    aleatorio.Randomize(relogio.Timer());
    for (;;) {
        acompanhamento.NovaTentativa();
        Vetor<PalavraColocada> palavras(NumRuvuzeze);
        Grade grade = NovaGradeSolucao(dimensoes.Colunas, dimensoes.Linhas);
        std::array<int, NumRuvuzeze + 1> usados{};

        // The first word lies away from the edges; records that could not are drawn again.
        Palavra palavra;
        int registro = 0;
        for (;;) {
            registro = Sortear(aleatorio, total);
            palavra = Preparar(lista(registro));
            if (PodeSerPrimeira(palavra, dimensoes)) break;
            if (acompanhamento.Cancelar(1)) return std::nullopt;
        }
        {
            PalavraColocada& primeira = palavras(1);
            const int tamanho = palavra.Tamanho();
            usados[1] = registro;
            primeira.IndiceLista = registro;
            primeira.Coluna = static_cast<std::int16_t>(Arredondar(aleatorio.Rnd() * double(dimensoes.Colunas - 5 - tamanho) + 3));
            primeira.Linha = static_cast<std::int16_t>(Arredondar(aleatorio.Rnd() * double(dimensoes.Linhas - 5 - tamanho) + 3));
            primeira.Horizontal = Arredondar(aleatorio.Rnd() * 10.0) % 2 == 1;
            primeira.Tamanho = static_cast<std::int16_t>(tamanho);
            primeira.PalavraOriginal = palavra.texto;
        }
        Assentar(1, palavra, palavras, grade, lista, acompanhamento);

        bool reiniciar = false;
        for (int j = 2; j <= NumRuvuzeze && !reiniciar; ++j) {
            int sorteios = 0;
            bool colocada = false;
            while (!colocada) {
                if (acompanhamento.Cancelar(j)) return std::nullopt;
                if (++sorteios > MaximoSorteios) {
                    reiniciar = true;
                    break;
                }
                bool usado = true;
                while (usado) {
                    registro = Sortear(aleatorio, total);
                    usado = false;
                    for (int i = 1; i < j; ++i) usado = usado || usados[static_cast<std::size_t>(i)] == registro;
                }
                usados[static_cast<std::size_t>(j)] = registro;
                palavras(j).IndiceLista = registro;
                palavra = Preparar(lista(registro));
                if (!palavra.colocavel) continue;

                const Candidatos horizontais = Procurar(grade, palavra, dimensoes, true);
                const Candidatos verticais = Procurar(grade, palavra, dimensoes, false);
                if (horizontais.quantos + verticais.quantos == 0) continue;
                const bool horizontal = horizontais.quantos > verticais.quantos;
                const Candidatos& escolhidos = horizontal ? horizontais : verticais;
                const Celula celula = escolhidos.celulas[static_cast<std::size_t>(Sortear(aleatorio, escolhidos.quantos) - 1)];
                PalavraColocada& atual = palavras(j);
                atual.Horizontal = horizontal;
                atual.PalavraOriginal = palavra.texto;
                atual.Coluna = static_cast<std::int16_t>(celula.Coluna);
                atual.Linha = static_cast<std::int16_t>(celula.Linha);
                atual.Tamanho = static_cast<std::int16_t>(palavra.Tamanho());
                colocada = true;
            }
            if (colocada) Assentar(j, palavra, palavras, grade, lista, acompanhamento);
        }
        if (reiniciar) continue;

        ReorganizarIdentificadores(palavras, grade);
        return Cruzada{std::move(palavras), std::move(grade)};
    }
}

void ReorganizarIdentificadores(Vetor<PalavraColocada>& palavras, const Grade& gradeSolucao) {
    const int quantas = palavras.Tamanho();
    std::vector<bool> vistas(static_cast<std::size_t>(quantas) + 1, false);
    Vetor<PalavraColocada> ordenadas;
    for (int linha = 1; linha <= gradeSolucao.LinhaMax() - 1; ++linha) {
        for (int coluna = 1; coluna <= gradeSolucao.ColunaMax() - 1; ++coluna) {
            const int codigo = gradeSolucao(coluna, linha);
            if (codigo < 1 || codigo > quantas || vistas[static_cast<std::size_t>(codigo)]) continue;
            vistas[static_cast<std::size_t>(codigo)] = true;
            ordenadas.Acrescentar(palavras(codigo));
        }
    }
    // A word whose mark is missing from the grid is kept, after the others, rather than lost.
    for (int i = 1; i <= quantas; ++i)
        if (!vistas[static_cast<std::size_t>(i)]) ordenadas.Acrescentar(palavras(i));
    palavras = std::move(ordenadas);
}

}  // namespace zadorira
