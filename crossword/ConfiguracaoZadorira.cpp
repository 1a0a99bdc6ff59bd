// Reading and writing the crossword's settings through one table.
#include "crossword/ConfiguracaoZadorira.h"

#include <QLocale>

#include <cmath>

#include "crossword/ZadoriraModulo.h"
#include "platform/Colors.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace zadorira {

namespace {

QString Numero(std::int64_t v) { return QString::number(v); }
QString Sempre(const QString& texto) { return texto; }

const Configuracao& Item(const char* chave);

const std::vector<Configuracao>& Tabela() {
    static const std::vector<Configuracao> tabela = {
        {QStringLiteral("Cor do Fundo"), &ZadoriraModulo::CorFundo,
         [](double cores) { return Numero(cores > 256 ? plat::RGB(150, 200, 250) : plat::QBColor(9)); }},
        {QStringLiteral("Cor do Identificador"), &ZadoriraModulo::CorIdentificador, [](double) { return Sempre("9"); }},
        {QStringLiteral("Tela Grande"), &ZadoriraModulo::TelaGrande, [](double) { return Sempre("True"); }},
        {QStringLiteral("Destacar Palavra"), &ZadoriraModulo::DestacarPalavra, [](double) { return Sempre("True"); }},
        {QStringLiteral("Tentar Novamente"), &ZadoriraModulo::TentarNovamente, [](double) { return Sempre("True"); }},
        {QStringLiteral("Preenchimento Inteligente"), &ZadoriraModulo::PreenchimentoInteligente,
         [](double) { return Sempre("True"); }},
        {QStringLiteral("Exigir Acentos"), &ZadoriraModulo::ExigirAcentos, [](double) { return Sempre("False"); }},
        {QStringLiteral("Iniciar Jogo"), &ZadoriraModulo::IniciarJogo, [](double) { return Sempre("False"); }},
        {QStringLiteral("Jogo Classico"), &ZadoriraModulo::JogoClassico, [](double) { return Sempre("False"); }},
        {QStringLiteral("Jogo Flat"), &ZadoriraModulo::JogoFlat, [](double) { return Sempre("False"); }},
        {QStringLiteral("Marcador Simples"), &ZadoriraModulo::MarcadorSimples, [](double) { return Sempre("True"); }},
        {QStringLiteral("Cor do Copiar"), &ZadoriraModulo::CorCopiar,
         [](double) { return Numero(plat::RGB(250, 250, 225)); }},
        {QStringLiteral("Cor da Impressão"), &ZadoriraModulo::CorImpressao, [](double) { return Numero(plat::QBColor(7)); }},
        {QStringLiteral("Com Som"), &ZadoriraModulo::ComSom, [](double) { return Sempre("True"); }},
    };
    return tabela;
}

const Configuracao& Item(const char* chave) {
    for (const Configuracao& c : Tabela())
        if (c.chave == QString::fromUtf8(chave)) return c;
    throw std::logic_error("unknown setting");
}

const std::vector<Configuracao>& Gravacao() {
    static const std::vector<Configuracao> ordem = [] {
        std::vector<Configuracao> v;
        for (const char* chave : {"Cor do Fundo", "Cor do Identificador", "Tela Grande", "Destacar Palavra",
                                  "Tentar Novamente", "Preenchimento Inteligente", "Exigir Acentos", "Iniciar Jogo",
                                  "Jogo Classico", "Jogo Flat", "Marcador Simples", "Com Som", "Cor do Copiar",
                                  "Cor da Impressão"})
            v.push_back(Item(chave));
        return v;
    }();
    return ordem;
}

struct Atribuir {
    ZadoriraModulo& modulo;
    const QString& texto;
    void operator()(double ZadoriraModulo::*v) const { modulo.*v = TextoParaDouble(texto); }
    void operator()(std::uint8_t ZadoriraModulo::*v) const { modulo.*v = plat::CByte(TextoParaDouble(texto)); }
    void operator()(std::int32_t ZadoriraModulo::*v) const { modulo.*v = plat::CLng(TextoParaDouble(texto)); }
    void operator()(bool ZadoriraModulo::*v) const { modulo.*v = TextoParaBoolean(texto); }
};

struct Escrever {
    const ZadoriraModulo& modulo;
    QString operator()(double ZadoriraModulo::*v) const { return DoubleParaTexto(modulo.*v); }
    QString operator()(std::uint8_t ZadoriraModulo::*v) const { return QString::number(modulo.*v); }
    QString operator()(std::int32_t ZadoriraModulo::*v) const { return QString::number(modulo.*v); }
    QString operator()(bool ZadoriraModulo::*v) const { return modulo.*v ? QStringLiteral("True") : QStringLiteral("False"); }
};

}  // namespace

std::span<const Configuracao> TabelaConfiguracao() { return Tabela(); }
std::span<const Configuracao> OrdemGravacao() { return Gravacao(); }

double TextoParaDouble(const QString& texto) {
    bool ok = false;
    const double v = QLocale::c().toDouble(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) throw plat::RuntimeError(plat::errTypeMismatch);
    return v;
}

bool TextoParaBoolean(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    return TextoParaDouble(t) != 0.0;
}

QString DoubleParaTexto(double valor) {
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15) return QString::number(static_cast<std::int64_t>(valor));
    return QLocale::c().toString(valor, 'g', 17);
}

bool LerArquivoConfiguracao(ZadoriraModulo& modulo, double numeroDeCores) {
    // Deleting an unreadable file's section would do nothing and repeat at every start: the defaults serve.
    plat::ReportUnreadableSettings();
    try {
        for (const Configuracao& c : Tabela()) {
            const QString texto = plat::GetSetting(NomeAplicativo, TituloPrograma, c.chave, c.padrao(numeroDeCores));
            std::visit(Atribuir{modulo, texto}, c.variavel);
        }
        return true;
    } catch (const std::exception&) {
        plat::MsgBox(QStringLiteral("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."),
                     plat::vbCritical | plat::vbOKOnly, QStringLiteral("Erro"));
        try {
            plat::DeleteSetting(NomeAplicativo, TituloPrograma);
        } catch (const std::exception&) {
            // The program ends either way; the next start meets the same failure and tries again.
        }
        plat::End();
        return false;
    }
}

bool SalvarArquivoConfiguracao(const ZadoriraModulo& modulo) {
    for (const Configuracao& c : Gravacao()) {
        if (!plat::SaveSetting(NomeAplicativo, TituloPrograma, c.chave, std::visit(Escrever{modulo}, c.variavel)))
            return false;
    }
    return true;
}

}  // namespace zadorira
