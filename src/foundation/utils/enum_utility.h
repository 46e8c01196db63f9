#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

/// Ties a type to a member of an enumeration.
class TypeAttribute {
public:
    constexpr TypeAttribute() = default;
    constexpr explicit TypeAttribute(const std::type_info& type) : _type(&type) {}

    /// Null for a member that carries none.
    constexpr const std::type_info* Type() const { return _type; }

private:
    const std::type_info* _type = nullptr;
};

template <class T>
struct EnumMember {
    T value;
    std::string_view name;
    TypeAttribute attribute{};
};

/// An enumeration joins in with a function beside it that lists its members in declared order:
///
///     constexpr auto MembersOf(Fruit) {
///         return std::to_array<EnumMember<Fruit>>({{Fruit::Fig, "Fig"}, {Fruit::Plum, "Plum"}});
///     }
namespace EnumUtility {

template <class T>
std::vector<T> GetList() {
    std::vector<T> values;
    values.reserve(MembersOf(T{}).size());
    for (const EnumMember<T>& member : MembersOf(T{})) {
        values.push_back(member.value);
    }
    return values;
}

template <class T>
T GetEnumType(int code, T defaultVaule) {
    for (const EnumMember<T>& member : MembersOf(T{})) {
        if (static_cast<long long>(member.value) == code) return member.value;
    }
    return defaultVaule;
}

template <class T>
T GetEnumType(std::string_view code, T defaultVaule) {
    for (const EnumMember<T>& member : MembersOf(T{})) {
        if (member.name == code) return member.value;
    }
    return defaultVaule;
}

/// The type of the member's `TypeAttribute`, or null.
template <class T>
const std::type_info* GetStringType(T value) {
    for (const EnumMember<T>& member : MembersOf(T{})) {
        if (member.value == value) return member.attribute.Type();
    }
    return nullptr;
}

}  // namespace EnumUtility

namespace GameUtils {

template <class T>
std::vector<T> ParseEnumToList() {
    return EnumUtility::GetList<T>();
}

}  // namespace GameUtils
