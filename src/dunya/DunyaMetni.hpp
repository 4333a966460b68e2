// The world record as the compact JSON text of the world file, with the text of the parts that can no longer
// change kept from one save to the next: the world saves after every change, and a year of campaigns is
// megabytes of finished fronts.
#pragma once

#include "motor/variant.hpp"

#include <string>
#include <unordered_map>

namespace oyun {

// The text is byte for byte what motor::json::write gives for the record. A part is reused only while the
// record still holds that same container (not a copy): a finished match, a decided front whose matches are
// all finished, and a front's sides and participants, which are fixed when the front is built. The campaign
// rules never change any of these in place; anything that ever must, replaces the container instead.
class DunyaMetni
{
public:
    std::string yaz(const motor::Dictionary& dunya);

    // Parts whose text was reused by the last yaz() (tests and benchmarks).
    std::size_t son_kullanilan() const { return kullanilan_; }

private:
    struct Parca
    {
        motor::Variant kap; // the container the text was made of, held so its storage is not reused
        std::string metin;
    };
    using Tablo = std::unordered_map<std::string, Parca>;

    void seferler(std::string& out, const motor::Dictionary& seferler);
    void sefer(std::string& out, const std::string& gun, const motor::Dictionary& sefer);
    void cephe(std::string& out, const std::string& anahtar, const motor::Dictionary& cephe);
    // Appends the text of `deger`, reused from the last save under `anahtar` when it is the same container.
    void parca(std::string& out, const std::string& anahtar, const motor::Variant& deger);

    Tablo onceki_;
    Tablo yeni_;
    std::size_t kullanilan_ = 0;
};

} // namespace oyun
