#pragma once

namespace lumicor {

// The NTP server of a new configuration and of a settings file that names none; the network
// document falls back to the same host.
inline constexpr char DefaultNtpServer[] = "pool.ntp.org";

}  // namespace lumicor
