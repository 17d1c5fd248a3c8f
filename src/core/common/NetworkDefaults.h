#pragma once

namespace lumicor {

inline constexpr char DefaultNtpServer[] = "pool.ntp.org";

}  // namespace lumicor
