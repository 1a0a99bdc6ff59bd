// Paper names, the paper-size refresh of the printer dialog and the per-printer record of accepted sizes.
#include "controls/PapelImpressora.h"

#include <QLocale>

#include "platform/Printer.h"
#include "platform/Services.h"

namespace ctl {

namespace {

const char* const kNomesFixos[41] = {
    "Letter, 8 1/2 x 11 in.",
    "Letter Small, 8 1/2 x 11 in.",
    "Tabloid, 11 x 17 in.",
    "Ledger, 17 x 11 in.",
    "Legal, 8 1/2 x 14 in.",
    "Statement, 5 1/2 x 8 1/2 in.",
    "Executive, 7 1/2 x 10 1/2 in.",
    "A3, 297 x 420 mm",
    "A4, 210 x 297 mm",
    "A4 Small, 210 x 297 mm",
    "A5, 148 x 210 mm",
    "B4, 250 x 354 mm",
    "B5, 182 x 257 mm",
    "Folio, 8 1/2 x 13 in.",
    "Quarto, 215 x 275 mm",
    "10 x 14 in.",
    "11 x 17 in.",
    "Note, 8 1/2 x 11 in.",
    "Envelope #9, 3 7/8 x 8 7/8 in.",
    "Envelope #10, 4 1/8 x 9 1/2 in.",
    "Envelope #11, 4 1/2 x 10 3/8 in.",
    "Envelope #12, 4 1/2 x 11 in.",
    "Envelope #14, 5 x 11 1/2 in.",
    "C size sheet",
    "D size sheet",
    "E size sheet",
    "Envelope DL, 110 x 220 mm",
    "Envelope C5, 162 x 229 mm",
    "Envelope C3, 324 x 458 mm",
    "Envelope C4, 229 x 324 mm",
    "Envelope C6, 114 x 162 mm",
    "Envelope C65, 114 x 229 mm",
    "Envelope B4, 250 x 353 mm",
    "Envelope B5, 176 x 250 mm",
    "Envelope B6, 176 x 125 mm",
    "Envelope, 110 x 230 mm",
    "Envelope Monarch, 3 7/8 x 7 1/2 in.",
    "Envelope, 3 5/8 x 6 1/2 in.",
    "U.S. Standard Fanfold, 14 7/8 x 11 in.",
    "German Standard Fanfold, 8 1/2 x 12 in.",
    "German Legal Fanfold, 8 1/2 x 13 in.",
};

constexpr int kCodigos = 256;
constexpr int kMaxFormas = 255;
constexpr int kMaxNome = 511;

bool SoZeros(const QString& mascara) { return mascara.count(QLatin1Char('0')) == mascara.size(); }

// The runtime's "errors ignored": the first failure is kept as the pending one.
struct ErroPendente {
    std::optional<plat::Error> erro;
    template <typename F>
    void Tentar(F&& f) {
        try {
            f();
        } catch (const plat::Error& e) {
            erro = e;
        }
    }
    long Numero() const { return erro ? erro->Number() : 0; }
    void Limpar() { erro.reset(); }
};

}  // namespace

QString Milimetros(int milesimos) {
    QString texto = QLocale().toString(milesimos / 1000.0, 'f', 3);
    const QString decimal = QLocale().decimalPoint();
    if (texto.contains(decimal)) {
        while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
        if (texto.endsWith(decimal)) texto.chop(decimal.size());
    }
    return texto;
}

NomesPapeis NomeDoPapel() {
    NomesPapeis nomes;
    for (int i = 0; i < 41; ++i) nomes[static_cast<size_t>(i + 1)] = QString::fromUtf8(kNomesFixos[i]);
    plat::PrinterService& impressora = plat::Printer();
    if (impressora.Printers().isEmpty()) return nomes;
    try {
        if (const auto formas = impressora.Forms(impressora.DeviceName())) {
            const int n = std::min(static_cast<int>(formas->size()), kMaxFormas);
            for (int i = 42; i <= n; ++i) {
                const plat::PaperForm& forma = (*formas)[static_cast<size_t>(i - 1)];
                // A code the list has no form for stays unnamed, as codes past its end do.
                if (forma.name.isEmpty()) continue;
                nomes[static_cast<size_t>(i)] = forma.name.left(kMaxNome) + " - " + Milimetros(forma.width) +
                                                " mm x " + Milimetros(forma.height) + " mm";
            }
        }
    } catch (const plat::Error&) {
    }
    nomes[kCodigos] = QStringLiteral("Personalizado");
    return nomes;
}

QString SecaoImpressora(const QString& P_DeviceName) {
    QString nome = P_DeviceName;
    nome.replace(QLatin1Char('\\'), QLatin1Char('_'));
    nome.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("Impressoras\\") + nome;
}

QString LerTamanhosExistentes(const QString& P_DeviceName) {
    try {
        return plat::GetSetting(kAplicacaoImpressoras, SecaoImpressora(P_DeviceName), kValorPaperSize);
    } catch (const plat::Error&) {
        return QString();
    }
}

void SalvarTamanhosExistentes(const QString& P_DeviceName, const QString& P_TamanhosExistentes) {
    try {
        plat::SaveSetting(kAplicacaoImpressoras, SecaoImpressora(P_DeviceName), kValorPaperSize,
                          P_TamanhosExistentes);
    } catch (const plat::Error&) {
    }
}

TamanhosExibidos ExibirTamanhos(const NomesPapeis& NomesDosPapeis, const QString& impressora, bool P_Todos,
                                bool carregando, int tamanhoInicial) {
    plat::PrinterService& printer = plat::Printer();
    ErroPendente pendente;

    // No valid code: the printer is asked for its settings without changing them.
    pendente.Tentar([&] { printer.SetPaperSize(-1); });
    pendente.Limpar();

    // A present size that cannot be read counts as none; the check after the trials reports the printer.
    int atual = tamanhoInicial;
    if (!carregando) pendente.Tentar([&] { atual = printer.PaperSize(); });
    if (pendente.erro) atual = 0;
    pendente.Limpar();

    TamanhosExibidos r;

    QString mascara;
    if (P_Todos) {
        mascara = QString(kCodigos, QLatin1Char('1'));
    } else {
        mascara = LerTamanhosExistentes(impressora);
        // A record of another length is never written here; it counts as none.
        if (mascara.size() != kCodigos || SoZeros(mascara)) {
            mascara = QString(kCodigos, QLatin1Char('1'));
            P_Todos = true;
        }
    }
    if (atual >= 1 && atual <= kCodigos) mascara[atual - 1] = QLatin1Char('1');

    for (int n = 1; n <= kCodigos; ++n) {
        if (NomesDosPapeis[static_cast<size_t>(n)].isEmpty() || mascara[n - 1] != QLatin1Char('1')) continue;
        if (P_Todos) pendente.Tentar([&] { printer.SetPaperSize(n); });
        bool aceito = !pendente.erro;
        if (!aceito) {
            try {
                aceito = printer.PaperSize() == n;
            } catch (const plat::Error&) {
            }
        }
        if (aceito) {
            r.itens.push_back({NomesDosPapeis[static_cast<size_t>(n)], n});
        } else {
            mascara[n - 1] = QLatin1Char('0');
            pendente.Limpar();
        }
    }

    SalvarTamanhosExistentes(impressora, mascara);
    pendente.Limpar();

    if (P_Todos) {
        try {
            printer.SetPaperSize(atual);
        } catch (const plat::Error& e) {
            if (e.Number() == plat::errInvalidPropertyValue) {
                pendente.Tentar([&] { printer.SetPaperSize(plat::vbPRPSA4); });
            } else {
                pendente.erro = e;
            }
        }
    }

    bool diferente = true;
    pendente.Tentar([&] { diferente = printer.PaperSize() != atual; });
    if (diferente || r.itens.empty()) {
        const long numero = pendente.Numero();
        if (numero == plat::errPrinterInfo || numero == plat::errPrinterError || numero == plat::errInvalidPropertyValue) {
            plat::MsgBox(QStringLiteral("Verifique se a impressora selecionada está on-line e com papel."),
                         plat::vbInformation, QStringLiteral("Impressora"));
            r.okHabilitado = false;
        } else if (numero == 0) {
            r.okHabilitado = true;
        } else {
            plat::MsgBox(QStringLiteral("Ocorreu o erro %1 na impressora!\r\r%2").arg(numero).arg(pendente.erro->Description()),
                         plat::vbExclamation, QStringLiteral("Impressora"));
            r.okHabilitado = false;
        }
        if (r.itens.empty()) r.itens.push_back({NomesDosPapeis[kCodigos], kCodigos});
    }

    if (atual > kCodigos) atual = kCodigos;
    if (!r.itens.empty()) {
        r.selecionado = 0;
        for (size_t i = 0; i < r.itens.size(); ++i) {
            if (r.itens[i].codigo == atual) {
                r.selecionado = static_cast<int>(i);
                break;
            }
        }
    }
    return r;
}

}  // namespace ctl
