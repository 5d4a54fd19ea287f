#include "app/SaveDump.h"

#include <cmath>
#include <fstream>
#include <ostream>

#include "engine/core/OCache.h"
#include "engine/core/OJson.h"
#include "runtime/io/Amf3.h"
#include "runtime/io/Zlib.h"

namespace {

void number(std::string& out, double d) {
    // JSON has no NaN or infinities.
    out += std::isfinite(d) ? rt::numberToString(d) : "null";
}

void write(std::string& out, const rt::Value& v, int indent);

// Writes "{", the members produced by each(emit), and "}" on their own lines.
template <class Each>
void object(std::string& out, int indent, Each each) {
    std::string pad(static_cast<size_t>(indent + 2), ' ');
    bool first = true;
    out += '{';
    auto emit = [&](const std::string& key, auto&& writeValue) {
        out += first ? "\n" : ",\n";
        first = false;
        out += pad;
        out += OJson::quote(key);
        out += ": ";
        writeValue();
    };
    each(emit);
    if (!first) out += "\n" + std::string(static_cast<size_t>(indent), ' ');
    out += '}';
}

void denseArray(std::string& out, const std::vector<rt::Value>& items, int indent) {
    std::string pad(static_cast<size_t>(indent + 2), ' ');
    out += '[';
    for (size_t i = 0; i < items.size(); ++i) {
        out += i ? ",\n" : "\n";
        out += pad;
        write(out, items[i], indent + 2);
    }
    if (!items.empty()) out += "\n" + std::string(static_cast<size_t>(indent), ' ');
    out += ']';
}

void write(std::string& out, const rt::Value& v, int indent) {
    switch (v.kind()) {
        case rt::Value::Kind::Null: out += "null"; return;
        case rt::Value::Kind::Bool: out += v.toBool() ? "true" : "false"; return;
        case rt::Value::Kind::Int:
        case rt::Value::Kind::Double: number(out, v.toNumber()); return;
        case rt::Value::Kind::String: out += OJson::quote(v.toString()); return;
        case rt::Value::Kind::Date:
            object(out, indent, [&](auto& emit) { emit("$date", [&] { number(out, v.date().ms); }); });
            return;
        case rt::Value::Kind::Array: {
            const auto& a = v.array();
            if (a->named.empty()) {
                denseArray(out, a->items, indent);
                return;
            }
            object(out, indent, [&](auto& emit) {
                emit("$dense", [&] { denseArray(out, a->items, indent + 2); });
                for (const auto& [k, item] : a->named) emit(k, [&] { write(out, item, indent + 2); });
            });
            return;
        }
        case rt::Value::Kind::Record: {
            const auto& r = v.record();
            object(out, indent, [&](auto& emit) {
                if (!r->className.empty()) emit("$class", [&] { out += OJson::quote(r->className); });
                for (const auto& [k, field] : r->fields) emit(k, [&] { write(out, field, indent + 2); });
            });
            return;
        }
        default: out += "null"; return;  // nothing a save file can hold
    }
}

}  // namespace

std::string saveTreeJson(const rt::Value& v) {
    std::string out;
    write(out, v, 0);
    return out;
}

int dumpSave(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << path << ": cannot open the file\n";
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        err << path << ": cannot read the file\n";
        return 1;
    }
    rt::Value root;
    try {
        auto inflated = rt::Zlib::inflate(bytes);
        if (inflated.ok()) {
            root = rt::Amf3::decode(inflated.bytes);
        } else if (inflated.status == rt::Zlib::Status::NotZlib) {
            root = rt::Amf3::decode(bytes);
        } else {
            err << path << ": damaged save file (" << inflated.error << ")\n";
            return 1;
        }
    } catch (const rt::Amf3::Error& e) {
        err << path << ": damaged save file (" << e.what() << ")\n";
        return 1;
    }
    if (!OCache::isCache(root)) {
        err << path << ": not a save file (its value is no " << OCache::CLASS_ALIAS << " object)\n";
        return 1;
    }
    out << saveTreeJson(root) << '\n';
    return 0;
}
