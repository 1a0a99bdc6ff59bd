// The maker's contact texts, in one place so that a packager can replace the placeholders.
#pragma once

#include <QString>

namespace ctl::Contato {

inline constexpr QLatin1String Fabricante{"Orlim Quarvenich"};
inline constexpr QLatin1String Web{"www.orlimquarvenich.example"};
inline constexpr QLatin1String Email{"contato@orlimquarvenich.example"};
// Left empty until a packager has real ones; an empty text shows nothing.
inline constexpr QLatin1String Telefone{""};
inline constexpr QLatin1String Cidade{""};

}  // namespace ctl::Contato
