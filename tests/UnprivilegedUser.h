#pragma once
// The user a test running as root drops to when it needs the permission rules
// (root may write a read-only file): "nobody", or 65534 where it has no entry.
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace quarzel_test {

inline uid_t UnprivilegedUid() {
  const passwd* pw = getpwnam("nobody");
  return pw ? pw->pw_uid : 65534;
}

inline gid_t UnprivilegedGid() {
  const passwd* pw = getpwnam("nobody");
  return pw ? pw->pw_gid : 65534;
}

}  // namespace quarzel_test
