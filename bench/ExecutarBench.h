// The main of the benchmarks that need Qt: an offscreen application set up as the programs set theirs up.
#pragma once

namespace zzbench {

int ExecutarComQt(int argc, char** argv);

}  // namespace zzbench
