// Who may do what with a file, besides its content: owner, group, mode and extended attributes,
// read from one file and given to another.
//
// The access ACL is the attribute "system.posix_acl_access"; where a file has one, the group bits
// of its mode are the ACL's mask. Attributes of the namespaces this user cannot see ("trusted.*"
// for anyone but root) are neither read nor written.
#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/xattr.h>

#include "platform/file_write_parts.h"

namespace {

constexpr std::string_view AccessAclName = "system.posix_acl_access";

// The names of the file's attributes; false when they cannot be listed (a file system without
// extended attributes has none, and answers true).
bool ListNames(int fd, std::vector<std::string>& names) {
    names.clear();
    for (int attempt = 0; attempt < 8; ++attempt) {
        ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return errno == ENOTSUP || errno == ENOSYS;
        if (size == 0) return true;
        std::string list(static_cast<size_t>(size), '\0');
        ssize_t n = ::flistxattr(fd, list.data(), list.size());
        if (n < 0) {
            if (errno == ERANGE) continue;  // grew meanwhile
            return false;
        }
        list.resize(static_cast<size_t>(n));
        for (size_t pos = 0; pos < list.size();) {
            size_t end = list.find('\0', pos);
            if (end == std::string::npos) end = list.size();
            if (end > pos) names.push_back(list.substr(pos, end - pos));
            pos = end + 1;
        }
        return true;
    }
    return false;
}

enum class Value { Read, Missing, Unreadable };

Value ReadValue(int fd, const std::string& name, std::string& value) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) return errno == ENODATA ? Value::Missing : Value::Unreadable;
        value.assign(static_cast<size_t>(size), '\0');
        ssize_t n = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (n >= 0) {
            value.resize(static_cast<size_t>(n));
            return Value::Read;
        }
        if (errno == ENODATA) return Value::Missing;
        if (errno != ERANGE) return Value::Unreadable;
    }
    return Value::Unreadable;
}

bool ReadAttributes(int fd, FileRights& rights) {
    std::vector<std::string> names;
    if (!ListNames(fd, names)) return false;
    rights.Attributes.clear();
    for (const std::string& name : names) {
        std::string value;
        Value read = ReadValue(fd, name, value);
        if (read == Value::Unreadable) rights.Complete = false;
        if (read == Value::Read) rights.Attributes.emplace_back(name, std::move(value));
    }
    std::sort(rights.Attributes.begin(), rights.Attributes.end());
    return true;
}

const std::string* Find(const FileRights& rights, std::string_view name) {
    for (const auto& [n, v] : rights.Attributes)
        if (n == name) return &v;
    return nullptr;
}

// Sets or removes one attribute so that it is as `wanted` has it; the result is not checked here.
void Match(int fd, const FileRights& current, const FileRights& wanted, const std::string& name) {
    const std::string* want = Find(wanted, name);
    const std::string* have = Find(current, name);
    if (want && (!have || *have != *want))
        ::fsetxattr(fd, name.c_str(), want->data(), want->size(), 0);
    else if (!want && have)
        ::fremovexattr(fd, name.c_str());
}

}  // namespace

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool ReadRights(int fd, FileRights& rights) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    rights = FileRights{};
    rights.Owner = st.st_uid;
    rights.Group = st.st_gid;
    rights.Mode = st.st_mode & 07777;
    if (!ReadAttributes(fd, rights)) rights.Complete = false;
    return true;
}

bool CopyRights(int fd, const FileRights& wanted) {
    FileRights current;
    if (!ReadRights(fd, current) || !current.Complete) return false;
    // Owner first: a change of owner clears the set-user and set-group bits, which the mode
    // below then gives back. Only a privileged user may give a file away; anyone may give it a
    // group they belong to.
    if (current.Owner != wanted.Owner || current.Group != wanted.Group) {
        if (::fchown(fd, wanted.Owner, wanted.Group) != 0) ::fchown(fd, static_cast<uid_t>(-1), wanted.Group);
    }
    // The other attributes while the file is still writable for its owner; then the ACL, then the
    // mode (which sets the ACL's mask to the group bits, the same as the wanted ACL's mask).
    std::vector<std::string> names;
    for (const auto& [name, value] : wanted.Attributes) names.push_back(name);
    for (const auto& [name, value] : current.Attributes) names.push_back(name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names)
        if (name != AccessAclName) Match(fd, current, wanted, name);
    Match(fd, current, wanted, std::string(AccessAclName));
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) != wanted.Mode) ::fchmod(fd, wanted.Mode);

    // Whatever the calls above answered, only the outcome counts: a file system that takes no
    // mode at all may already show the wanted one.
    FileRights now;
    return ReadRights(fd, now) && now.Complete && now.Owner == wanted.Owner && now.Group == wanted.Group &&
           now.Mode == wanted.Mode && now.Attributes == wanted.Attributes;
}
