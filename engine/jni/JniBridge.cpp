#include "engine/jni/JniBridge.h"

#include "engine/base/Text.h"

namespace {

constexpr int kLocalReferences = 16;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstOfTwoUnits = 0x10000;

struct ToJavaValue {
    JNIEnv& env;

    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = JniBridge::toJava(env, value)}; }
};

std::optional<std::string> invoke(JNIEnv& env, const JavaCall& call) {
    jclass type = env.FindClass(call.classPath.c_str());
    jmethodID method = type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) {
        env.ExceptionClear();
        return std::nullopt;
    }
    std::vector<jvalue> values;
    values.reserve(call.arguments.size());
    for (const JavaArgument& argument : call.arguments)
        values.push_back(std::visit(ToJavaValue{env}, argument));

    jobject result = nullptr;
    if (call.signature.ends_with('V'))
        env.CallStaticVoidMethodA(type, method, values.data());
    else
        result = env.CallStaticObjectMethodA(type, method, values.data());
    if (env.ExceptionCheck())
        env.ExceptionDescribe();
    return JniBridge::fromJava(env, static_cast<jstring>(result)).value_or("");
}

} // namespace

std::optional<std::string> JniBridge::callStatic(const JavaCall& call) {
    JNIEnv* env = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK ||
        env->PushLocalFrame(kLocalReferences) != JNI_OK)
        return std::nullopt;
    auto result = invoke(*env, call);
    env->PopLocalFrame(nullptr);
    return result;
}

jstring JniBridge::toJava(JNIEnv& env, const std::string& text) {
    std::u16string units;
    for (const char32_t code : utf8::decode(text)) {
        if (code >= kFirstOfTwoUnits)
            units += static_cast<char16_t>(kHighSurrogate | (code - kFirstOfTwoUnits) >> 10);
        units += static_cast<char16_t>(code >= kFirstOfTwoUnits ? kLowSurrogate | (code & kSurrogateBits) : code);
    }
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> JniBridge::fromJava(JNIEnv& env, jstring text) {
    if (!text)
        return std::nullopt;
    std::u16string units(static_cast<std::size_t>(env.GetStringLength(text)), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    std::u32string codes;
    for (const char32_t unit : units) {
        const bool endsPair = (unit & ~kSurrogateBits) == kLowSurrogate && !codes.empty() &&
                              (codes.back() & ~kSurrogateBits) == kHighSurrogate;
        if (endsPair)
            codes.back() = kFirstOfTwoUnits + ((codes.back() & kSurrogateBits) << 10 | (unit & kSurrogateBits));
        else
            codes += unit;
    }
    return utf8::encode(codes);
}
