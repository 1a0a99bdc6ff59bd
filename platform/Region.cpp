// Stub bodies until regions are written.
#include "platform/Region.h"

namespace plat {

Region Region::FromRect(int, int, int, int) { return {}; }
Region Region::Ellipse(int, int, int, int) { return {}; }
Region Region::RoundRect(int, int, int, int, int, int) { return {}; }
Region Region::Polygon(std::span<const QPoint>, FillMode) { return {}; }
Region Region::FromQRegion(const QRegion&) { return {}; }
Region Region::Combine(const Region& a, const Region&, CombineMode) { return a; }
void Region::Offset(int, int) {}
Region Region::Frame(int, int) const { return {}; }
bool Region::Contains(int, int) const { return false; }
Rect Region::Bounds() const { return {}; }
long long Region::Area() const { return 0; }
QRegion Region::ToQRegion() const { return {}; }
Region Region::FromSpans(std::vector<Span> spans) { Region r; r.spans_ = std::move(spans); return r; }

}  // namespace plat
