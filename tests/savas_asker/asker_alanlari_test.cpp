// By-name access to the soldier record: the online copy and replay frames rely on these rules.
#include "savas/asker.hpp"

#include <gtest/gtest.h>

namespace oyun {
namespace {

// Reads and writes soldier fields by their text names through variants, and turns a whole soldier
// into a dictionary. A write reports whether it was accepted, and a refused one leaves the field
// as it was. Optional fields use null for "not set", node fields refuse outside values, and names
// the record does not know are stored beside it and exported with the rest.
TEST(AskerAlanlari, YazilanOkunurVeTurlerKorunur)
{
    Asker a;
    EXPECT_TRUE(asker_alani_yaz(a, "can", motor::Variant(12.0))); // a whole real from JSON
    EXPECT_EQ(a.can, 12);
    // A fraction is refused, not cut to 12, and text is not parsed as a number.
    EXPECT_FALSE(asker_alani_yaz(a, "can", motor::Variant(12.5)));
    EXPECT_FALSE(asker_alani_yaz(a, "can", motor::Variant("12")));
    EXPECT_EQ(a.can, 12);
    EXPECT_TRUE(asker_alani_yaz(a, "taraf", motor::Variant("portal")));
    EXPECT_EQ(a.taraf, "portal");
    EXPECT_TRUE(asker_alani_yaz(a, "oluyor", motor::Variant(true)));
    EXPECT_TRUE(a.oluyor);
    EXPECT_TRUE(asker_alani_yaz(a, "network_id", motor::Variant("u-7")));
    EXPECT_EQ(asker_alani_al(a, "network_id").as_string(), "u-7");
}

TEST(AskerAlanlari, SecimliAlanlarVeDugumler)
{
    Asker a;
    a.tur = "okcu_elf";
    // Unset reads as null by name, while the getter supplies a neutral factor of 1.0. The
    // dictionary leaves the key out altogether.
    EXPECT_TRUE(asker_alani_al(a, "gecici_hasar_katsayisi").is_null());
    EXPECT_DOUBLE_EQ(a.hasar_katsayisi(), 1.0);
    auto sozluk = asker_sozluge_cevir(a);
    EXPECT_FALSE(sozluk.has("gecici_hasar_katsayisi"));
    EXPECT_FALSE(sozluk.has("label"));
    EXPECT_EQ(sozluk.get_string("tur"), "okcu_elf");
    // Never written in this test, so 4 is the record's default; plain fields are exported even
    // when untouched.
    EXPECT_EQ(sozluk.get_int("kobra_zehir_hasari"), 4);

    EXPECT_TRUE(asker_alani_yaz(a, "gecici_hasar_katsayisi", motor::Variant(2)));
    EXPECT_DOUBLE_EQ(a.hasar_katsayisi(), 2.0);
    // Writing null clears the optional, which is different from storing 0.
    EXPECT_TRUE(asker_alani_yaz(a, "gecici_hasar_katsayisi", motor::Variant()));
    EXPECT_FALSE(a.gecici_hasar_katsayisi.has_value());

    // Nodes never come from outside data; unknown keys are kept aside.
    EXPECT_TRUE(asker_dugum_alani_mi("can_yazisi"));
    EXPECT_FALSE(asker_dugum_alani_mi("can"));
    EXPECT_FALSE(asker_alani_yaz(a, "label", motor::Variant(1)));
    EXPECT_TRUE(asker_alani_yaz(a, "sunucu_notu", motor::Variant("x")));
    EXPECT_EQ(asker_alani_al(a, "sunucu_notu").as_string(), "x");
    EXPECT_EQ(asker_sozluge_cevir(a).get_string("sunucu_notu"), "x");

    // Burns round-trip as an array of records.
    a.kul_yaniklari = {{5, 3, 1}};
    Asker b;
    EXPECT_TRUE(asker_alani_yaz(b, "kul_yaniklari", asker_alani_al(a, "kul_yaniklari")));
    ASSERT_EQ(b.kul_yaniklari.size(), 1u);
    // The three numbers fill the record in order, so 5 is the source and the last one, 1, is the
    // step.
    EXPECT_EQ(b.kul_yaniklari[0].kaynak, 5);
    EXPECT_EQ(b.kul_yaniklari[0].kademe, 1);
}

} // namespace
} // namespace oyun
