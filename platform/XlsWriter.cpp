// The binary workbook writer: globals (fonts, cell formats, palette, sheet list, shared strings), then each sheet.
#include "platform/XlsWriter.h"

#include "platform/CompoundFile.h"
#include "platform/Workbook.h"
#include "platform/XlsRecords.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace plat::xl {

namespace {

using namespace biff;

class Bytes {
public:
    Bytes& U8(int v) { data.append(char(v & 0xFF)); return *this; }
    Bytes& U16(int v) { U8(v); return U8(v >> 8); }
    Bytes& U32(quint32 v) { U16(int(v & 0xFFFF)); return U16(int(v >> 16)); }
    Bytes& F64(double v) {
        char b[8];
        qToLittleEndian(v, b);
        data.append(b, 8);
        return *this;
    }
    // A short (one-byte length) or long (two-byte length) text, one byte a character when it can be.
    Bytes& Text(const QString& s, bool shortLength) {
        shortLength ? U8(int(s.size())) : U16(int(s.size()));
        const bool wide = NeedsWide(s);
        U8(wide ? 1 : 0);
        for (QChar ch : s) wide ? U16(ch.unicode()) : U8(ch.unicode());
        return *this;
    }
    static bool NeedsWide(const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar ch) { return ch.unicode() > 0xFF; });
    }
    QByteArray data;
};

void Record(QByteArray& out, int type, const QByteArray& body) {
    Bytes header;
    header.U16(type).U16(int(body.size()));
    out += header.data + body;
}

// The workbook palette: default colours, with colours given by value placed in slots nobody names by number.
class Palette {
public:
    explicit Palette(const Workbook& book) {
        for (int i = 1; i <= 56; ++i) colors_[size_t(i - 1)] = DefaultPaletteColor(i);
        std::set<int> namedSlots;
        std::set<std::uint32_t> wanted;
        auto note = [&](const ColorRef& c) {
            if (c.rgb) wanted.insert(*c.rgb);
            else if (c.index >= 1 && c.index <= 56) namedSlots.insert(c.index);
        };
        ForEachFormat(book, [&](const CellFormat& f) {
            note(f.fill.color);
            note(f.font.color);
            for (const BorderFormat* b : {&f.left, &f.top, &f.right, &f.bottom}) note(b->color);
        });
        int slot = 56;
        for (std::uint32_t rgb : wanted) {
            if (DefaultPaletteColor(NearestColorIndex(rgb)) == rgb) {
                slots_[rgb] = NearestColorIndex(rgb);
                continue;
            }
            while (slot >= 1 && namedSlots.count(slot)) --slot;
            if (slot < 1) {
                slots_[rgb] = NearestColorIndex(rgb);
                continue;
            }
            colors_[size_t(slot - 1)] = rgb;
            slots_[rgb] = slot--;
            custom_ = true;
        }
    }

    // The colour's number in the file (palette slot + 7), or the given automatic code.
    int Icv(const ColorRef& c, int automatic) const {
        if (c.rgb) return slots_.at(*c.rgb) + 7;
        return c.index >= 1 && c.index <= 56 ? c.index + 7 : automatic;
    }

    void Write(QByteArray& out) const {
        if (!custom_) return;
        Bytes b;
        b.U16(56);
        for (std::uint32_t c : colors_) b.U8(int(c & 0xFF)).U8(int((c >> 8) & 0xFF)).U8(int((c >> 16) & 0xFF)).U8(0);
        Record(out, kPalette, b.data);
    }

    template <typename F>
    static void ForEachFormat(const Workbook& book, F&& visit) {
        for (const auto& sheet : book.SheetList()) {
            visit(sheet->SheetFormat());
            for (const auto& [c, info] : sheet->ColumnMap())
                if (info.format) visit(*info.format);
            for (const auto& [key, cell] : sheet->CellMap()) visit(cell.format);
        }
    }

private:
    std::array<std::uint32_t, 56> colors_{};
    std::map<std::uint32_t, int> slots_;
    bool custom_ = false;
};

int BorderCode(const BorderFormat& b) {
    const bool medium = b.weight == xlMedium, thick = b.weight == xlThick;
    switch (b.lineStyle) {
    case xlContinuous: return b.weight == xlHairline ? 7 : thick ? 5 : medium ? 2 : 1;
    case xlDash: return medium || thick ? 8 : 3;
    case xlDot: return 4;
    case xlDouble: return 6;
    case xlDashDot: return medium || thick ? 10 : 9;
    case xlDashDotDot: return medium || thick ? 12 : 11;
    case xlSlantDashDot: return 13;
    default: return 0;
    }
}

// The column width in the file's unit (1/256 of a character), with the cell padding of the standard font.
int ColumnUnits(double characters) { return int(std::floor((characters * 7 + 5) / 7 * 256)); }

class Writer {
public:
    explicit Writer(const Workbook& book) : book_(book), palette_(book) {
        fonts_.push_back(FontFormat());
        formats_.push_back(CellFormat());
        Palette::ForEachFormat(book, [this](const CellFormat& f) { XfOf(f); });
    }

    QByteArray Run() {
        std::vector<QByteArray> sheets;
        for (const auto& sheet : book_.SheetList()) sheets.push_back(SheetStream(*sheet));

        QByteArray globals;
        std::vector<int> boundsheetAt;
        WriteGlobalsHead(globals);
        for (const auto& sheet : book_.SheetList()) {
            boundsheetAt.push_back(int(globals.size()) + 4);
            Bytes b;
            b.U32(0).U8(sheet->Visible() == xlSheetHidden ? 1 : sheet->Visible() == xlSheetVeryHidden ? 2 : 0).U8(0).Text(sheet->Name(), true);
            Record(globals, kBoundSheet, b.data);
        }
        Record(globals, kCountry, Bytes().U16(55).U16(55).data);
        WriteSst(globals);
        Record(globals, kEof, {});

        QByteArray stream = globals;
        for (size_t i = 0; i < sheets.size(); ++i) {
            qToLittleEndian(quint32(stream.size()), stream.data() + boundsheetAt[i]);
            stream += sheets[i];
        }
        return stream;
    }

private:
    int FontOf(const FontFormat& f) {
        auto it = std::find(fonts_.begin(), fonts_.end(), f);
        if (it == fonts_.end()) it = fonts_.insert(fonts_.end(), f);
        const int k = int(it - fonts_.begin());
        return k == 0 ? 0 : k + 4;  // the fifth font number is never used
    }

    int XfOf(const CellFormat& f) {
        auto it = std::find(formats_.begin(), formats_.end(), f);
        if (it == formats_.end()) {
            FontOf(f.font);
            it = formats_.insert(formats_.end(), f);
        }
        return kFirstCellXf + int(it - formats_.begin());
    }

    int SstOf(const QString& s) {
        ++sstTotal_;
        const auto [it, added] = sstIndex_.try_emplace(s, int(strings_.size()));
        if (added) strings_.push_back(s);
        return it->second;
    }

    static QByteArray Bof(int type) {
        return Bytes().U16(0x0600).U16(type).U16(0x0DBB).U16(0x07CC).U32(0).U32(0x06).data;
    }

    QByteArray FontRecord(const FontFormat& f) const {
        Bytes b;
        const int flags = (f.bold ? 0x01 : 0) | (f.italic ? 0x02 : 0) | (f.strikethrough ? 0x08 : 0) | (f.outlineFont ? 0x10 : 0) | (f.shadow ? 0x20 : 0);
        const int underline = f.underline == xlUnderlineStyleSingle ? 1 : f.underline == xlUnderlineStyleDouble ? 2 : 0;
        b.U16(int(std::lround(f.size * 20))).U16(flags).U16(palette_.Icv(f.color, 0x7FFF)).U16(f.bold ? 700 : 400)
            .U16(f.superscript ? 1 : f.subscript ? 2 : 0).U8(underline).U8(0).U8(0).U8(0).Text(f.name, true);
        return b.data;
    }

    QByteArray XfRecord(const CellFormat* f, int font) const {
        Bytes b;
        b.U16(font).U16(0);
        if (!f) {
            b.U16(0xFFF5).U8(0x20).U8(0).U8(0).U8(0).U32(0).U32(0).U16(64 | (65 << 7));
            return b.data;
        }
        b.U16(0x0001).U8((f->alignment.horizontal & 7) | (f->alignment.wrap ? 0x08 : 0) | (f->alignment.vertical & 7) << 4)
            .U8(0).U8(0).U8(0xFC);
        const quint32 border1 = quint32(BorderCode(f->left)) | quint32(BorderCode(f->right)) << 4 | quint32(BorderCode(f->top)) << 8
                                | quint32(BorderCode(f->bottom)) << 12 | quint32(palette_.Icv(f->left.color, 64)) << 16
                                | quint32(palette_.Icv(f->right.color, 64)) << 23;
        const bool solid = f->fill.pattern != xlNone;
        const quint32 border2 = quint32(palette_.Icv(f->top.color, 64)) | quint32(palette_.Icv(f->bottom.color, 64)) << 7
                                | quint32(solid ? 1 : 0) << 26;
        b.U32(border1).U32(border2).U16((solid ? palette_.Icv(f->fill.color, 64) : 64) | (65 << 7));
        return b.data;
    }

    void WriteGlobalsHead(QByteArray& out) {
        Record(out, kBof, Bof(0x0005));
        Record(out, kInterfaceHdr, Bytes().U16(1200).data);
        Record(out, kMms, Bytes().U16(0).data);
        Record(out, kInterfaceEnd, {});
        Record(out, kCodePage, Bytes().U16(1200).data);
        Bytes tabs;
        for (size_t i = 0; i < book_.SheetList().size(); ++i) tabs.U16(int(i + 1));
        Record(out, kTabId, tabs.data);
        Record(out, kFnGroupCount, Bytes().U16(14).data);
        for (int type : {kWindowProtect, kProtect, kPassword, kProt4Rev, kProt4RevPass, kBackup, kHideObj})
            Record(out, type, Bytes().U16(0).data);
        Record(out, kWindow1, Bytes().U16(360).U16(270).U16(14940).U16(9150).U16(0x38)
                                  .U16(std::max(0, book_.ActiveSheetIndex())).U16(0).U16(1).U16(600).data);
        Record(out, kDateMode, Bytes().U16(0).data);
        Record(out, kPrecision, Bytes().U16(1).data);
        Record(out, kRefreshAll, Bytes().U16(0).data);
        Record(out, kBookBool, Bytes().U16(0).data);
        const QByteArray standard = FontRecord(fonts_[0]);
        for (int i = 0; i < 4; ++i) Record(out, kFont, standard);
        for (size_t i = 1; i < fonts_.size(); ++i) Record(out, kFont, FontRecord(fonts_[i]));
        for (int i = 0; i < kFirstCellXf; ++i) Record(out, kXf, XfRecord(nullptr, 0));
        for (const CellFormat& f : formats_) Record(out, kXf, XfRecord(&f, FontIndexOf(f.font)));
        Record(out, kStyle, Bytes().U16(0x8000).U8(0).U8(0xFF).data);
        palette_.Write(out);
        Record(out, kUsesElfs, Bytes().U16(0).data);
    }

    int FontIndexOf(const FontFormat& f) const {
        const int k = int(std::find(fonts_.begin(), fonts_.end(), f) - fonts_.begin());
        return k == 0 ? 0 : k + 4;
    }

    // The shared strings, split over continuation records; a text is never split inside its header.
    void WriteSst(QByteArray& out) {
        std::vector<QByteArray> records(1);
        std::vector<std::pair<int, int>> starts;  // (record, offset in its body) of every text
        Bytes head;
        head.U32(quint32(sstTotal_)).U32(quint32(strings_.size()));
        records[0] = head.data;
        for (const QString& s : strings_) {
            const bool wide = Bytes::NeedsWide(s);
            const int unit = wide ? 2 : 1;
            if (records.back().size() + 3 + unit > kMaxRecordBody) records.emplace_back();
            starts.emplace_back(int(records.size() - 1), int(records.back().size()));
            records.back() += Bytes().U16(int(s.size())).U8(wide ? 1 : 0).data;
            for (QChar ch : s) {
                if (records.back().size() + unit > kMaxRecordBody) {
                    records.emplace_back();
                    records.back() += char(wide ? 1 : 0);
                }
                records.back() += wide ? Bytes().U16(ch.unicode()).data : Bytes().U8(ch.unicode()).data;
            }
        }
        std::vector<int> recordAt;
        for (size_t i = 0; i < records.size(); ++i) {
            recordAt.push_back(int(out.size()));
            Record(out, i == 0 ? kSst : kContinue, records[i]);
        }
        const int perBucket = std::max<int>(8, int((strings_.size() + 127) / 128));
        Bytes ext;
        ext.U16(perBucket);
        for (size_t i = 0; i < starts.size(); i += size_t(perBucket)) {
            const auto [record, offset] = starts[i];
            ext.U32(quint32(recordAt[size_t(record)] + 4 + offset)).U16(offset + 4).U16(0);
        }
        Record(out, kExtSst, ext.data);
    }

    QByteArray SheetStream(const Worksheet& sheet) {
        QByteArray out;
        Record(out, kBof, Bof(0x0010));
        Record(out, kCalcMode, Bytes().U16(1).data);
        Record(out, kCalcCount, Bytes().U16(100).data);
        Record(out, kRefMode, Bytes().U16(1).data);
        Record(out, kIteration, Bytes().U16(0).data);
        Record(out, kDelta, Bytes().F64(0.001).data);
        Record(out, kSaveRecalc, Bytes().U16(1).data);
        Record(out, kPrintHeaders, Bytes().U16(0).data);
        Record(out, kPrintGridlines, Bytes().U16(0).data);
        Record(out, kGridSet, Bytes().U16(1).data);
        Record(out, kGuts, Bytes().U16(0).U16(0).U16(0).U16(0).data);
        Record(out, kDefaultRowHeight, Bytes().U16(0).U16(255).data);
        Record(out, kWsBool, Bytes().U16(0x04C1).data);
        Record(out, kDefColWidth, Bytes().U16(8).data);
        WriteColumns(out, sheet);

        const auto& cells = sheet.CellMap();
        Bytes dim;
        if (cells.empty()) {
            dim.U32(0).U32(0).U16(0).U16(0).U16(0);
        } else {
            int c1 = kMaxColumns, c2 = 1;
            for (const auto& [key, cell] : cells) c1 = std::min(c1, key.second), c2 = std::max(c2, key.second);
            dim.U32(quint32(cells.begin()->first.first - 1)).U32(quint32(cells.rbegin()->first.first)).U16(c1 - 1).U16(c2).U16(0);
        }
        Record(out, kDimension, dim.data);

        for (auto it = cells.begin(); it != cells.end();) {
            const int row = it->first.first;
            auto end = it;
            int c1 = kMaxColumns, c2 = 1;
            for (; end != cells.end() && end->first.first == row; ++end) c1 = std::min(c1, end->first.second), c2 = std::max(c2, end->first.second);
            Record(out, kRow, Bytes().U16(row - 1).U16(c1 - 1).U16(c2).U16(255).U16(0).U16(0).U16(0x0100).U16(kFirstCellXf).data);
            for (; it != end; ++it) WriteCell(out, it->first.first - 1, it->first.second - 1, it->second);
        }

        const bool active = &sheet == book_.SheetList()[size_t(std::clamp(book_.ActiveSheetIndex(), 0, int(book_.SheetList().size()) - 1))].get();
        Record(out, kWindow2, Bytes().U16(0x00B6 | (active ? 0x0600 : 0)).U16(0).U16(0).U32(64).U16(0).U16(0).U32(0).data);
        Record(out, kEof, {});
        return out;
    }

    void WriteColumns(QByteArray& out, const Worksheet& sheet) {
        struct Column {
            int units, xf, hidden;
            bool operator==(const Column&) const = default;
        };
        const int sheetXf = XfOf(sheet.SheetFormat());
        auto describe = [&](int c) -> std::optional<Column> {
            const auto it = sheet.ColumnMap().find(c);
            if (it == sheet.ColumnMap().end() || (!it->second.width && !it->second.hidden && !it->second.format)) {
                if (sheetXf == kFirstCellXf) return std::nullopt;
                return Column{ColumnUnits(8.43), sheetXf, 0};
            }
            const ColumnInfo& info = it->second;
            return Column{ColumnUnits(info.width.value_or(8.43)), info.format ? XfOf(*info.format) : sheetXf, info.hidden ? 1 : 0};
        };
        for (int c = 1; c <= kMaxColumns;) {
            const auto col = describe(c);
            int last = c;
            while (last < kMaxColumns && describe(last + 1) == col) ++last;
            if (col) Record(out, kColInfo, Bytes().U16(c - 1).U16(last - 1).U16(col->units).U16(col->xf).U16(col->hidden).U16(0).data);
            c = last + 1;
        }
    }

    void WriteCell(QByteArray& out, int row, int column, const Cell& cell) {
        const int xf = XfOf(cell.format);
        Bytes b;
        b.U16(row).U16(column).U16(xf);
        const QVariant& v = cell.value;
        if (!v.isValid()) {
            Record(out, kBlank, b.data);
        } else if (v.typeId() == QMetaType::Bool) {
            Record(out, kBoolErr, b.U8(v.toBool() ? 1 : 0).U8(0).data);
        } else if (v.typeId() == QMetaType::Double) {
            Record(out, kNumber, b.F64(v.toDouble()).data);
        } else {
            Record(out, kLabelSst, b.U32(quint32(SstOf(v.toString().left(32767)))).data);
        }
    }

    const Workbook& book_;
    Palette palette_;
    std::vector<FontFormat> fonts_;
    std::vector<CellFormat> formats_;
    std::vector<QString> strings_;
    std::map<QString, int> sstIndex_;
    int sstTotal_ = 0;
};

}  // namespace

QByteArray WriteXls(const Workbook& book) { return cfb::Write(QStringLiteral("Workbook"), Writer(book).Run()); }

}  // namespace plat::xl
