// The world file's text, reusing the text of the finished parts of the record from the last save.
#include "dunya/DunyaMetni.hpp"

#include "motor/json.hpp"

namespace oyun {

namespace {

// A key as the JSON writer writes it.
void anahtar_yaz(std::string& out, const motor::Variant& anahtar)
{
    // JSON object keys must be strings, so a number key goes through its display text first and
    // comes out quoted: day 20000 is written "20000":.
    out += motor::json::write(anahtar.is_string() ? anahtar : motor::Variant(anahtar.to_display_string()));
    out += ':';
}

// The key as bare text without JSON quotes or escapes; it goes into the reuse tables' keys, not
// into the output.
std::string anahtar_metni(const motor::Variant& anahtar)
{
    return anahtar.is_string() ? anahtar.as_string() : anahtar.to_display_string();
}

// Compares identity, not content: an equal copy answers false and is simply written afresh. Plain
// values answer false too, so they never count as reusable.
bool ayni_kap(const motor::Variant& a, const motor::Variant& b)
{
    if (a.is_dictionary() && b.is_dictionary())
        return a.as_dictionary().is_same(b.as_dictionary());
    if (a.is_array() && b.is_array())
        return a.as_array().is_same(b.as_array());
    return false;
}

// `{...}` in the writer's form, each value written by `deger`.
template <class F> void sozluk_yaz(std::string& out, const motor::Dictionary& sozluk, F&& deger)
{
    if (sozluk.empty()) {
        out += "{}";
        return;
    }
    out += '{';
    bool ilk = true;
    for (const auto& [anahtar, d] : sozluk) {
        if (!ilk)
            out += ',';
        ilk = false;
        anahtar_yaz(out, anahtar);
        deger(anahtar, d);
    }
    out += '}';
}

// Both finished marks and every match must agree before a front counts as decided, because its
// whole text is then reused without looking inside again. An empty match list passes; a missing
// one does not.
bool karara_baglandi(const motor::Dictionary& cephe)
{
    if (!cephe.get_bool("bitti") || cephe.get_string("faz") != "bitti")
        return false;
    const motor::Variant* maclar = cephe.find("maclar");
    if (!maclar || !maclar->is_array())
        return false;
    for (const motor::Variant& mac : maclar->as_array()) {
        if (mac.as_dictionary().get_string("durum") != "bitti")
            return false;
    }
    return true;
}

} // namespace

std::string DunyaMetni::yaz(const motor::Dictionary& dunya)
{
    // yeni_ gathers the entries used or made during this save, while onceki_ still holds those of
    // the last one.
    yeni_.clear();
    kullanilan_ = 0;
    std::string out;
    sozluk_yaz(out, dunya, [&](const motor::Variant& anahtar, const motor::Variant& deger) {
        // Campaigns alone take the reusing path; the rest of the record is written anew on each
        // save.
        if (anahtar.as_string_view() == "seferler" && deger.is_dictionary())
            seferler(out, deger.as_dictionary());
        else
            out += motor::json::write(deger);
    });
    // Only what this record still holds is kept for the next save.
    onceki_.swap(yeni_);
    // After the swap this holds the entries nobody asked for, so clearing it releases their texts
    // and the containers they kept alive.
    yeni_.clear();
    return out;
}

void DunyaMetni::seferler(std::string& out, const motor::Dictionary& seferler_)
{
    sozluk_yaz(out, seferler_, [&](const motor::Variant& gun, const motor::Variant& deger) {
        if (deger.is_dictionary())
            sefer(out, anahtar_metni(gun), deger.as_dictionary());
        else
            out += motor::json::write(deger);
    });
}

void DunyaMetni::sefer(std::string& out, const std::string& gun, const motor::Dictionary& sefer_)
{
    sozluk_yaz(out, sefer_, [&](const motor::Variant& anahtar, const motor::Variant& deger) {
        // Only the fronts go on to the reuse tables; a campaign's other fields are small or may
        // still change.
        if (anahtar.as_string_view() != "duellolar" || !deger.is_dictionary()) {
            out += motor::json::write(deger);
            return;
        }
        sozluk_yaz(out, deger.as_dictionary(), [&](const motor::Variant& kale, const motor::Variant& c) {
            // Day and castle together make the key, such as 20000:kale_015, since the same castle
            // returns in other campaigns.
            if (c.is_dictionary())
                cephe(out, gun + ":" + anahtar_metni(kale), c.as_dictionary());
            else
                out += motor::json::write(c);
        });
    });
}

void DunyaMetni::cephe(std::string& out, const std::string& anahtar, const motor::Dictionary& cephe_)
{
    const bool karar = karara_baglandi(cephe_);
    const motor::Variant kap(cephe_);
    if (karar) {
        // A decided front is reused as one piece. The separate entries for its sides and matches
        // are then not carried over and drop out at the end of this save.
        if (auto it = onceki_.find(anahtar); it != onceki_.end() && ayni_kap(it->second.kap, kap)) {
            out += it->second.metin;
            ++kullanilan_;
            // Moves the table node itself, so the long text is not copied. The iterator is spent
            // afterwards, which is why the text is appended first.
            yeni_.insert(onceki_.extract(it));
            return;
        }
    }
    std::string metin;
    sozluk_yaz(metin, cephe_, [&](const motor::Variant& alan, const motor::Variant& deger) {
        const std::string_view ad = alan.as_string_view();
        // Sides and participants are reusable even while the front is still being fought; their
        // keys look like 20000:kale_015|taraflar.
        if (ad == "taraflar" || ad == "profiller") {
            parca(metin, anahtar + "|" + std::string(ad), deger);
        } else if (ad == "maclar" && deger.is_array() && !deger.as_array().empty()) {
            metin += '[';
            const motor::Array maclar = deger.as_array();
            for (std::size_t i = 0; i < maclar.size(); ++i) {
                if (i)
                    metin += ',';
                const motor::Variant mac = maclar.get(static_cast<std::int64_t>(i));
                // The key carries the match's place, as in 20000:kale_015#3, which holds because
                // later rounds append behind the earlier matches. A waiting match is written anew,
                // since its result is set in place.
                if (mac.as_dictionary().get_string("durum") == "bitti")
                    parca(metin, anahtar + "#" + std::to_string(i), mac);
                else
                    metin += motor::json::write(mac);
            }
            metin += ']';
        } else {
            metin += motor::json::write(deger);
        }
    });
    out += metin;
    if (karar)
        yeni_[anahtar] = Parca{kap, std::move(metin)};
}

void DunyaMetni::parca(std::string& out, const std::string& anahtar, const motor::Variant& deger)
{
    if (auto it = onceki_.find(anahtar); it != onceki_.end() && ayni_kap(it->second.kap, deger)) {
        out += it->second.metin;
        ++kullanilan_;
        yeni_.insert(onceki_.extract(it));
        return;
    }
    std::string metin = motor::json::write(deger);
    out += metin;
    // Plain values are not kept, as ayni_kap could never match them on the next save.
    if (deger.is_dictionary() || deger.is_array())
        yeni_[anahtar] = Parca{deger, std::move(metin)};
}

} // namespace oyun
