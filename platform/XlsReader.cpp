// The binary workbook reader: our record reader checks the file and takes sheets and formats, FreeXL the values.
#include "platform/XlsReader.h"

#include "platform/ArquivoPequeno.h"
#include "platform/CompoundFile.h"
#include "platform/MotivoErro.h"
#include "platform/Services.h"
#include "platform/Workbook.h"
#include "platform/XlsRecords.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <freexl.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace plat::xl {

namespace {

using namespace biff;

[[noreturn]] void Damaged(const QString& why) { throw plat::Error(kErrBadFile, why); }

const QString kDamaged = QStringLiteral("O arquivo está danificado.");
constexpr quint64 kMaxDeclaredCells = quint64(kMaxRows) * 32;

struct Body {
    const char* p;
    int size;
    bool Has(int at, int n) const { return at >= 0 && n >= 0 && at + n <= size; }
    int U8(int at) const { return Has(at, 1) ? quint8(p[at]) : 0; }
    int U16(int at) const { return Has(at, 2) ? qFromLittleEndian<quint16>(p + at) : 0; }
    quint32 U32(int at) const { return Has(at, 4) ? qFromLittleEndian<quint32>(p + at) : 0; }
    double F64(int at) const { return Has(at, 8) ? qFromLittleEndian<double>(p + at) : 0; }
    // A text with a one- or two-byte length followed by its option byte; stops at the record's end.
    QString Text(int at, bool shortLength) const {
        const int count = shortLength ? U8(at) : U16(at);
        at += shortLength ? 1 : 2;
        const bool wide = U8(at) & 1;
        ++at;
        QString s;
        for (int i = 0; i < count && Has(at, wide ? 2 : 1); ++i, at += wide ? 2 : 1) s.append(QChar(wide ? U16(at) : U8(at)));
        return s;
    }
};

// Walks the records of a stream; every length is checked against what is left.
class Records {
public:
    explicit Records(const QByteArray& stream, qint64 at = 0) : s_(stream), at_(at) {}
    bool Next(int& type, Body& body) {
        if (at_ >= s_.size()) return false;
        if (at_ + 4 > s_.size()) Damaged(kDamaged);
        type = qFromLittleEndian<quint16>(s_.constData() + at_);
        const int length = qFromLittleEndian<quint16>(s_.constData() + at_ + 2);
        if (length > kMaxRecordBody || at_ + 4 + length > s_.size()) Damaged(kDamaged);
        body = Body{s_.constData() + at_ + 4, length};
        at_ += 4 + length;
        return true;
    }

private:
    const QByteArray& s_;
    qint64 at_;
};

struct RawXf {
    int font = 0, numberFormat = 0, alignment = 0, rotation = 0, indent = 0;
    quint32 border1 = 0, border2 = 0;
    int pattern = 0;
};

struct RawSheet {
    QString name;
    int state = 0, type = 0;
    quint32 offset = 0;
};

struct RawColumn {
    int units = 0, xf = kFirstCellXf;
    bool hidden = false, given = false;
};

struct RawCell {
    int row, column, xf;
    bool needsValue;
    QVariant ownValue;
};

struct Globals {
    std::vector<FontFormat> fonts;
    std::vector<RawXf> xfs;
    std::array<std::uint32_t, 56> palette{};
    std::vector<RawSheet> sheets;
    std::set<QString> uncarried;
    quint32 strings = 0;  // in the shared string table
};

ColorRef ColorOf(const Globals& g, int icv) {
    static constexpr int kBuiltIn[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    if (icv < 8) return ColorRef{kBuiltIn[icv], std::nullopt};
    if (icv > 63) return ColorRef{};
    const int slot = icv - 7;
    const std::uint32_t rgb = g.palette[size_t(slot - 1)];
    if (rgb == DefaultPaletteColor(slot)) return ColorRef{slot, std::nullopt};
    const int nearest = NearestColorIndex(rgb);
    return DefaultPaletteColor(nearest) == rgb ? ColorRef{nearest, std::nullopt} : ColorRef{nearest, rgb};
}

BorderFormat BorderOf(const Globals& g, int code, int icv) {
    struct Style { int line, weight; };
    static constexpr Style kStyles[14] = {
        {xlLineStyleNone, xlThin}, {xlContinuous, xlThin}, {xlContinuous, xlMedium}, {xlDash, xlThin}, {xlDot, xlThin},
        {xlContinuous, xlThick}, {xlDouble, xlThick}, {xlContinuous, xlHairline}, {xlDash, xlMedium}, {xlDashDot, xlThin},
        {xlDashDot, xlMedium}, {xlDashDotDot, xlThin}, {xlDashDotDot, xlMedium}, {xlSlantDashDot, xlMedium}};
    BorderFormat b;
    if (code <= 0 || code > 13) return b;
    b.lineStyle = kStyles[code].line;
    b.weight = kStyles[code].weight;
    b.color = ColorOf(g, icv);
    return b;
}

CellFormat FormatOf(const Globals& g, int xfIndex) {
    CellFormat f;
    if (xfIndex < 0 || xfIndex >= int(g.xfs.size())) return f;
    const RawXf& x = g.xfs[size_t(xfIndex)];
    // Font numbers skip four: the fifth record is number 5.
    const int record = x.font < 4 ? x.font : x.font - 1;
    if (record >= 0 && record < int(g.fonts.size())) f.font = g.fonts[size_t(record)];
    f.left = BorderOf(g, int(x.border1 & 0xF), int((x.border1 >> 16) & 0x7F));
    f.right = BorderOf(g, int((x.border1 >> 4) & 0xF), int((x.border1 >> 23) & 0x7F));
    f.top = BorderOf(g, int((x.border1 >> 8) & 0xF), int(x.border2 & 0x7F));
    f.bottom = BorderOf(g, int((x.border1 >> 12) & 0xF), int((x.border2 >> 7) & 0x7F));
    if (((x.border2 >> 26) & 0x3F) != 0) {
        f.fill.pattern = xlSolid;
        f.fill.color = ColorOf(g, x.pattern & 0x7F);
    }
    f.alignment = AlignmentFormat{x.alignment & 7, (x.alignment >> 4) & 7, bool(x.alignment & 0x08)};
    return f;
}

// What a used cell format holds that the model leaves out.
QString LostBy(const RawXf& x) {
    if (x.numberFormat != 0) return QStringLiteral("formatos de número");
    const int pattern = int((x.border2 >> 26) & 0x3F);
    if (pattern > 1) return QStringLiteral("padrões de preenchimento");
    if (((x.border1 >> 30) & 0x3) != 0 || ((x.border2 >> 21) & 0xF) != 0) return QStringLiteral("bordas diagonais");
    if (x.rotation != 0 || (x.indent & 0x1F) != 0 || (x.alignment & 0x80)) return QStringLiteral("alinhamentos especiais");
    return {};
}

FontFormat FontOf(const Globals& g, const Body& b) {
    FontFormat f;
    f.size = b.U16(0) / 20.0;
    const int flags = b.U16(2);
    f.italic = flags & 0x02;
    f.strikethrough = flags & 0x08;
    f.outlineFont = flags & 0x10;
    f.shadow = flags & 0x20;
    const int icv = b.U16(4);
    f.color = icv == 0x7FFF ? ColorRef{} : ColorOf(g, icv);
    f.bold = b.U16(6) >= 600;
    f.superscript = b.U16(8) == 1;
    f.subscript = b.U16(8) == 2;
    const int underline = b.U8(10);
    f.underline = underline == 1 || underline == 0x21 ? xlUnderlineStyleSingle
                  : underline == 2 || underline == 0x22 ? xlUnderlineStyleDouble : xlUnderlineStyleNone;
    f.name = b.Text(14, true);
    return f;
}

Globals ReadGlobals(const QByteArray& stream) {
    Globals g;
    for (int i = 1; i <= 56; ++i) g.palette[size_t(i - 1)] = DefaultPaletteColor(i);
    Records records(stream);
    int type;
    Body b{};
    if (!records.Next(type, b) || type != kBof || b.U16(0) != 0x0600 || b.U16(2) != 0x0005)
        Damaged(QStringLiteral("O arquivo não é uma pasta de trabalho do Excel 97 ou posterior."));
    std::vector<Body> fontBodies;
    while (records.Next(type, b)) {
        if (type == kEof) break;
        switch (type) {
        case kFilePass: Damaged(QStringLiteral("O arquivo está protegido por senha."));
        case kFont: fontBodies.push_back(b); break;
        case kXf: g.xfs.push_back(RawXf{b.U16(0), b.U16(2), b.U8(6), b.U8(7), b.U8(8), b.U32(10), b.U32(14), b.U16(18)}); break;
        case kPalette:
            for (int i = 0; i < std::min(b.U16(0), 56); ++i)
                if (b.Has(2 + i * 4, 4)) g.palette[size_t(i)] = quint32(b.U8(2 + i * 4)) | quint32(b.U8(3 + i * 4)) << 8 | quint32(b.U8(4 + i * 4)) << 16;
            break;
        case kBoundSheet: g.sheets.push_back(RawSheet{b.Text(6, true), b.U8(4) & 3, b.U8(5), b.U32(0)}); break;
        case kName: case kSupBook: case kExternSheet: g.uncarried.insert(QStringLiteral("nomes ou referências externas")); break;
        case kMsoDrawingGroup: g.uncarried.insert(QStringLiteral("desenhos ou imagens")); break;
        case kProtect: case kWindowProtect:
            if (b.U16(0)) g.uncarried.insert(QStringLiteral("proteção"));
            break;
        default: break;
        }
    }
    // Fonts name palette colours, so they are decoded once the palette is known.
    for (const Body& fb : fontBodies) g.fonts.push_back(FontOf(g, fb));
    return g;
}

// The shared string table and its continuations: every string, with its runs and extra data, must lie inside
// them, or FreeXL copies past the end of the table it assembled. Returns the number of strings.
quint32 CheckStringTable(const std::vector<Body>& parts) {
    size_t part = 0;
    int at = 8;
    const auto left = [&] { return parts[part].size - at; };
    const auto next = [&] {
        if (++part >= parts.size()) Damaged(kDamaged);
        at = 0;
    };
    const quint32 count = parts[0].U32(4);
    if (parts[0].size < 8 || count > quint32(kMaxDeclaredCells)) Damaged(kDamaged);
    for (quint32 i = 0; i < count; ++i) {
        if (left() == 0) next();
        const Body& b = parts[part];
        const int flags = b.U8(at + 2);
        const int header = 3 + (flags & 8 ? 2 : 0) + (flags & 4 ? 4 : 0);
        if (left() < header) Damaged(kDamaged);  // a string's header is never split
        int chars = b.U16(at);
        const qint64 runs = flags & 8 ? qint64(b.U16(at + 3)) * 4 : 0;
        qint64 extra = flags & 4 ? qint64(b.U32(at + 3 + (flags & 8 ? 2 : 0))) : 0;
        at += header;
        bool wide = flags & 1;
        while (chars > 0) {
            if (left() == 0) {
                next();
                wide = parts[part].U8(0) & 1;  // a continued string restates its width
                at = 1;
            }
            const int take = std::min(chars, left() / (wide ? 2 : 1));
            if (take == 0) Damaged(kDamaged);  // half a wide character
            chars -= take;
            at += take * (wide ? 2 : 1);
        }
        for (qint64 skip = runs + extra; skip > 0;) {
            if (left() == 0) next();
            const int take = int(std::min<qint64>(skip, left()));
            skip -= take;
            at += take;
        }
    }
    return count;
}

// FreeXL walks the whole stream from its first byte, not from the sheets' offsets, and trusts what it
// meets there: a second string table, or a global record inside a sheet, makes it copy past its buffers.
// So the stream must be the globals followed by the listed sheets and nothing else, each record where it belongs.
quint32 CheckLayout(const QByteArray& stream, const Globals& g) {
    std::set<quint32> sheetStarts;
    for (const RawSheet& sheet : g.sheets) sheetStarts.insert(sheet.offset);
    Records records(stream);
    int type;
    Body b{};
    int depth = 0, substreams = 0, tables = 0, previous = -1;
    qint64 at = 0;
    std::vector<Body> table;
    quint32 strings = 0;
    const auto endTable = [&] {
        if (!table.empty()) strings = CheckStringTable(table);
        table.clear();
    };
    while (records.Next(type, b)) {
        if (type == kContinue && !table.empty())
            table.push_back(b);
        else
            endTable();
        const qint64 start = at;
        at = (b.p - stream.constData()) + b.size;
        if (depth == 0) {
            // Between substreams: only a sheet's start, or zero padding to the end.
            if (type == 0 && b.size == 0 && substreams > 0) {
                if (std::any_of(stream.constBegin() + start, stream.constEnd(), [](char c) { return c != 0; }))
                    Damaged(kDamaged);
                return strings;
            }
            if (type != kBof || (substreams > 0 && !sheetStarts.count(quint32(start)))) Damaged(kDamaged);
        }
        if (type == kBof) {
            ++depth;
            if (depth == 1) ++substreams;
        } else if (type == kEof) {
            --depth;
        }
        const bool globals = substreams == 1;
        switch (type) {
        case kSst:
            if (!globals || ++tables > 1) Damaged(kDamaged);
            table.push_back(b);
            break;
        case kExtSst: case kBoundSheet: case kFont: case kXf: case kPalette: case kFilePass:
            if (!globals) Damaged(kDamaged);
            break;
        case kContinue:
            if (previous < 0) Damaged(kDamaged);
            break;
        default: break;
        }
        previous = type;
    }
    endTable();
    if (depth != 0) Damaged(kDamaged);
    return strings;
}

// The cells of one sheet with their formats; values that FreeXL must supply are marked.
struct SheetContent {
    std::array<RawColumn, kMaxColumns> columns{};
    std::vector<RawCell> cells;
};

SheetContent ReadSheet(const QByteArray& stream, const RawSheet& raw, Globals& g) {
    SheetContent content;
    if (raw.offset >= quint32(stream.size())) Damaged(kDamaged);
    Records records(stream, raw.offset);
    int type;
    Body b{};
    if (!records.Next(type, b) || type != kBof) Damaged(kDamaged);
    auto cell = [&](int row, int column, int xf, bool needsValue, QVariant own = {}) {
        if (column >= kMaxColumns) Damaged(kDamaged);
        content.cells.push_back(RawCell{row, column, xf, needsValue, std::move(own)});
    };
    for (int depth = 0; records.Next(type, b);) {
        if (type == kBof) ++depth;
        if (type == kEof && depth-- == 0) return content;
        if (depth > 0) continue;
        switch (type) {
        case kDimension:
            if (b.U32(4) > quint32(kMaxRows) || b.U16(10) > kMaxColumns)
                Damaged(QStringLiteral("A planilha '%1' está danificada: ela declara mais linhas ou colunas do que uma planilha pode ter.").arg(raw.name));
            // FreeXL sets aside memory for every cell of the declared block.
            if (quint64(b.U32(4)) * quint64(b.U16(10)) > kMaxDeclaredCells)
                Damaged(QStringLiteral("A planilha '%1' é grande demais para ser lida.").arg(raw.name));
            break;
        case kColInfo:
            for (int c = b.U16(0); c <= std::min(b.U16(2), kMaxColumns - 1); ++c)
                content.columns[size_t(c)] = RawColumn{b.U16(4), b.U16(6), bool(b.U16(8) & 1), true};
            break;
        case kLabelSst:
            if (b.U32(6) >= g.strings) Damaged(kDamaged);  // FreeXL looks the index up unchecked
            cell(b.U16(0), b.U16(2), b.U16(4), true);
            break;
        case kNumber: case kRk: case kLabel: case kRString: case kFormula:
            cell(b.U16(0), b.U16(2), b.U16(4), true);
            break;
        case kBoolErr:
            cell(b.U16(0), b.U16(2), b.U16(4), false, b.U8(7) ? QVariant() : QVariant(b.U8(6) != 0));
            if (b.U8(7)) g.uncarried.insert(QStringLiteral("valores de erro"));
            break;
        case kBlank: cell(b.U16(0), b.U16(2), b.U16(4), false); break;
        case kRow:
            // Heights, hidden rows and row formats are not in the model.
            if (b.U16(12) & 0xE0) g.uncarried.insert(QStringLiteral("alturas ou formatos de linha"));
            break;
        case kPane: g.uncarried.insert(QStringLiteral("painéis congelados")); break;
        case kHeader: case kFooter:
            if (b.size > 0) g.uncarried.insert(QStringLiteral("cabeçalhos ou rodapés"));
            break;
        case kProtect:
            if (b.U16(0)) g.uncarried.insert(QStringLiteral("proteção"));
            break;
        case kMulRk:
            for (int at = 4, c = b.U16(2); b.Has(at, 6 + 2); at += 6, ++c) cell(b.U16(0), c, b.U16(at), true);
            break;
        case kMulBlank:
            for (int at = 4, c = b.U16(2); b.Has(at, 2 + 2); at += 2, ++c) cell(b.U16(0), c, b.U16(at), false);
            break;
        default: break;
        }
        if (type == kFormula || type == kArray || type == kShrFmla) g.uncarried.insert(QStringLiteral("fórmulas"));
        if (type == kMergeCells) g.uncarried.insert(QStringLiteral("células mescladas"));
        if (type == kNote || type == kObj || type == kTxo || type == kMsoDrawing) g.uncarried.insert(QStringLiteral("objetos ou comentários"));
        if (type == kHlink) g.uncarried.insert(QStringLiteral("hiperlinks"));
        if (type == kCondFmt || type == kDval) g.uncarried.insert(QStringLiteral("formatação condicional ou validação"));
    }
    Damaged(kDamaged);
}

double ColumnCharacters(int units) {
    return std::max(0.0, std::round(((units / 256.0) * 7 - 5) / 7 * 100) / 100);
}

int StandardUnits() { return int(std::floor((8.43 * 7 + 5) / 7 * 256)); }

QVariant FreeXlValue(const void* handle, int row, int column, bool& uncarried) {
    FreeXL_CellValue v{};
    if (freexl_get_cell_value(handle, unsigned(row), static_cast<unsigned short>(column), &v) != FREEXL_OK) return {};
    switch (v.type) {
    case FREEXL_CELL_INT: return double(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return v.value.double_value;
    case FREEXL_CELL_TEXT: case FREEXL_CELL_SST_TEXT: {
        const QString s = QString::fromUtf8(v.value.text_value);
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FREEXL_CELL_DATE: case FREEXL_CELL_DATETIME: case FREEXL_CELL_TIME:
        uncarried = true;
        return QString::fromUtf8(v.value.text_value);
    default: return {};
    }
}

// The bytes in a file of the temporary folder, removed with the copy; error is the errno of a failed write.
struct TemporaryCopy {
    QByteArray name;
    int error = 0;
    explicit TemporaryCopy(const QByteArray& bytes) : name(QFile::encodeName(QDir::temp().filePath(QStringLiteral("planilha-XXXXXX.xls")))) {
        const int fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            name.clear();
            return;
        }
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = n < 0 ? errno : EIO;
                break;
            }
            done += n;
        }
        if (::close(fd) != 0 && error == 0) error = errno;
    }
    ~TemporaryCopy() {
        if (!name.isEmpty()) ::unlink(name.constData());
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
};

// The values of the cells our reader found, asked of FreeXL cell by cell. FreeXL reads a fresh container
// around the checked stream, so a damaged directory or sector chain of the original never reaches it.
void FillValues(const QByteArray& stream, std::vector<std::pair<Worksheet*, SheetContent*>>& sheets, Globals& g) {
    const TemporaryCopy copy(cfb::Write(QStringLiteral("Workbook"), stream));
    if (copy.error != 0) Damaged(QStringLiteral("Não foi possível ler o arquivo: %1").arg(MotivoDoErro(copy.error)));
    const void* handle = nullptr;
    const int rc = freexl_open(copy.name.constData(), &handle);
    struct Closer {
        const void* h;
        ~Closer() { if (h) freexl_close(h); }
    } closer{handle};
    if (rc != FREEXL_OK) Damaged(kDamaged);
    unsigned int count = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
    for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) continue;
        const QString sheetName = QString::fromUtf8(name);
        const auto it = std::find_if(sheets.begin(), sheets.end(), [&](const auto& s) { return s.first->Name() == sheetName; });
        if (it == sheets.end() || freexl_select_active_worksheet(handle, static_cast<unsigned short>(i)) != FREEXL_OK) continue;
        bool dates = false;
        for (RawCell& c : it->second->cells)
            if (c.needsValue) c.ownValue = FreeXlValue(handle, c.row, c.column, dates);
        if (dates) g.uncarried.insert(QStringLiteral("datas"));
    }
}

}  // namespace

void ReadXls(const QString& path, Workbook& book) {
    const ArquivoLido lido = LerArquivoPequeno(path, kMaxXlsBytes);
    switch (lido.falha) {
    case ArquivoLido::Falha::Nenhuma: break;
    case ArquivoLido::Falha::NaoExiste:
        throw plat::Error(kErrFileNotFound, QStringLiteral("'%1' não foi encontrado.").arg(path));
    case ArquivoLido::Falha::NaoRegular: Damaged(QStringLiteral("'%1' não é um arquivo.").arg(path));
    case ArquivoLido::Falha::Grande: Damaged(QStringLiteral("O arquivo é grande demais."));
    case ArquivoLido::Falha::Ilegivel: Damaged(lido.erro);
    }
    ReadXlsData(lido.bytes, book);
}

void ReadXlsData(const QByteArray& bytes, Workbook& book) {
    if (bytes.size() > kMaxXlsBytes) Damaged(QStringLiteral("O arquivo é grande demais."));
    const cfb::ReadResult container = cfb::Read(bytes, QStringLiteral("Workbook"), kMaxXlsBytes);
    if (!container.stream) Damaged(container.error);
    const QByteArray& stream = *container.stream;

    Globals g = ReadGlobals(stream);
    g.strings = CheckLayout(stream, g);
    if (container.otherContent) g.uncarried.insert(QStringLiteral("macros ou objetos incorporados"));
    std::vector<std::unique_ptr<Worksheet>> sheets;
    std::vector<SheetContent> contents;
    for (const RawSheet& raw : g.sheets) {
        if (raw.type != 0) {
            g.uncarried.insert(QStringLiteral("gráficos ou macros"));
            continue;
        }
        contents.push_back(ReadSheet(stream, raw, g));
        auto sheet = std::make_unique<Worksheet>(&book, raw.name);
        sheet->SetVisible(xlSheetVisible);
        sheets.push_back(std::move(sheet));
    }
    if (sheets.empty()) Damaged(QStringLiteral("O arquivo não contém nenhuma planilha."));

    std::vector<std::pair<Worksheet*, SheetContent*>> pairs;
    for (size_t i = 0; i < sheets.size(); ++i) pairs.emplace_back(sheets[i].get(), &contents[i]);
    FillValues(stream, pairs, g);

    std::set<int> usedXfs;
    size_t rawIndex = 0;
    for (size_t i = 0; i < sheets.size(); ++i, ++rawIndex) {
        while (g.sheets[rawIndex].type != 0) ++rawIndex;
        Worksheet& sheet = *sheets[i];
        const SheetContent& content = contents[i];
        // A format every column shares is the sheet's own.
        const int sheetXf = std::all_of(content.columns.begin(), content.columns.end(),
                                        [&](const RawColumn& c) { return c.given && c.xf == content.columns[0].xf; })
                                ? content.columns[0].xf : kFirstCellXf;
        sheet.SheetFormat() = FormatOf(g, sheetXf);
        usedXfs.insert(sheetXf);
        for (int c = 0; c < kMaxColumns; ++c) {
            const RawColumn& raw = content.columns[size_t(c)];
            if (!raw.given) continue;
            ColumnInfo info;
            if (raw.units != StandardUnits()) info.width = ColumnCharacters(raw.units);
            info.hidden = raw.hidden;
            if (raw.xf != sheetXf) info.format = FormatOf(g, raw.xf), usedXfs.insert(raw.xf);
            if (info.width || info.hidden || info.format) sheet.ColumnMap()[c + 1] = info;
        }
        for (const RawCell& raw : content.cells) {
            usedXfs.insert(raw.xf);
            sheet.CellMap()[{raw.row + 1, raw.column + 1}] = Cell{raw.ownValue, FormatOf(g, raw.xf)};
        }
    }
    for (int xf : usedXfs)
        if (xf >= 0 && xf < int(g.xfs.size()))
            if (const QString lost = LostBy(g.xfs[size_t(xf)]); !lost.isEmpty()) g.uncarried.insert(lost);

    // Hidden states go on last: a workbook must keep one visible sheet while they are set.
    book.SheetList() = std::move(sheets);
    rawIndex = 0;
    for (auto& sheet : book.SheetList()) {
        while (g.sheets[rawIndex].type != 0) ++rawIndex;
        const int state = g.sheets[rawIndex++].state;
        if (state != 0) {
            try {
                sheet->SetVisible(state == 1 ? xlSheetHidden : xlSheetVeryHidden);
            } catch (const plat::Error&) {
                // A file whose every sheet is hidden still shows its last one.
            }
        }
    }
    QStringList what(g.uncarried.begin(), g.uncarried.end());
    book.SetUncarriedContent(what.join(QStringLiteral(", ")));
}

}  // namespace plat::xl
