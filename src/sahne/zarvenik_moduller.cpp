// Module lookup of the battle scene and its forwarders: each asks the module of its id and calls it.
#include "sahne/zarvenik.hpp"

#include "arayuz/GelisimMenuleri.hpp"
#include "arayuz/GirisVeProfilMenuleri.hpp"
#include "arayuz/OrduMenuleri.hpp"
#include "arayuz/SeferMenuleri.hpp"
#include "sahne/duzen_modulu.hpp"
#include "gelisim/OdulKurallari.hpp"
#include "gelisim/OrduGelisimi.hpp"
#include "gelisim/TeknolojiKurallari.hpp"
#include "motor/console.hpp"
#include "sistem/ProfilKaydi.hpp"
#include "veri/AskerOzellikleri.hpp"

#include <algorithm>
#include <cassert>

namespace oyun {

namespace {
// Connects the scene's method calls to nine helper modules that are built on first use. A table
// pairs module ids with typed makers; _duzen_modulu_al uses it to build a module and keep it in
// the cache, and _modul<T> remembers the pointer in an indexed slot so that later calls skip the
// search by id. The forwarders go through _modul<T>, so calling one may construct its module
// first. Modules are constructed with a reference to the scene.
template <class T> std::unique_ptr<DuzenModulu> modul_yap(Zarvenik& oyun)
{
    // The return converts to the base pointer, so T must derive publicly from DuzenModulu and have
    // a constructor that accepts a Zarvenik&.
    return std::make_unique<T>(oyun);
}
// Takes the id and the maker from the same T, so a row cannot pair one class's id with another
// class's maker; the static_cast in _modul relies on this.
template <class T> constexpr DuzenModuluKaydi kayit()
{
    // Stores just the maker's address, so setting up the table constructs no module. The id is a
    // view that does not own its text, so T::KIMLIK must refer to storage that lasts as long as
    // the table.
    return {T::KIMLIK, &modul_yap<T>};
}
} // namespace

// A row's position is also its slot index in _modul: OdulKurallari, the third row, uses slot 2.
// Rows can be reordered because the index is searched for at run time, but ids must be unique,
// since both searches stop at the first match. A tenth row does not compile until
// DUZEN_MODUL_SAYISI is raised; raising it without adding a row leaves an entry with an empty id
// and a null maker.
const std::array<DuzenModuluKaydi, DUZEN_MODUL_SAYISI> DUZEN_MODULLERI = {{
    kayit<AskerOzellikleri>(),
    kayit<OrduGelisimi>(),
    kayit<OdulKurallari>(),
    kayit<TeknolojiKurallari>(),
    kayit<ProfilKaydi>(),
    kayit<GirisVeProfilMenuleri>(),
    kayit<OrduMenuleri>(),
    kayit<SeferMenuleri>(),
    kayit<GelisimMenuleri>(),
}};

// Gets a module by id: from the cache if it was made before, otherwise by finding its row, running
// the maker with this scene and caching the result. The cache entry keeps ownership, and the plain
// pointer returned is valid as long as that entry exists. An unknown id gives null, so a caller
// whose id may not be in the table has to check.
DuzenModulu* Zarvenik::_duzen_modulu_al(std::string_view kimlik)
{
    // Comes first so that a repeated request returns the same object instead of building a second
    // instance.
    if (auto it = duzen_modul_onbellegi.find(kimlik); it != duzen_modul_onbellegi.end())
        return it->second.get();
    // The maker runs T's constructor before emplace adds the entry. A constructor that asked for
    // its own id would therefore recurse without end; it can ask for another module as long as
    // that one's constructor does not ask back.
    for (const DuzenModuluKaydi& k : DUZEN_MODULLERI) {
        if (k.kimlik != kimlik)
            continue;
        // Stored before anything else runs, so a module made during another module's call is found again.
        DuzenModulu* modul =
            duzen_modul_onbellegi.emplace(std::string(kimlik), k.olustur(*this)).first->second.get();
        return modul;
    }
    // Reached when no row matches exactly, for example on different upper or lower case. Nothing
    // is cached for the id, so asking again logs again.
    motor::console_error("Bilinmeyen düzen modülü: " + std::string(kimlik));
    return nullptr;
}

// Tells whether a module has already been made, not whether its id is known: a listed id gives
// false until something requests it.
bool Zarvenik::duzen_modulu_var_mi(std::string_view kimlik) const
{
    // Looks in the cache alone; going through _duzen_modulu_al would construct the module and
    // change the answer by asking.
    return duzen_modul_onbellegi.find(kimlik) != duzen_modul_onbellegi.end();
}

// Typed access for the forwarders. The index depends on T alone, so it is searched for once per T.
// For TeknolojiKurallari it is 3: the first call finds slot 3 null, fetches the module and stores
// its pointer, and later calls go straight to the slot. Slots must start null, and a cache entry
// must not be erased while its slot still points to the module. The template's body is here, so
// code that instantiates it belongs in this file.
template <class T> T& Zarvenik::_modul()
{
    // Every T::KIMLIK is listed in DUZEN_MODULLERI (a test checks it), so neither look-up can miss.
    static const std::size_t sira = static_cast<std::size_t>(
        std::find_if(DUZEN_MODULLERI.begin(), DUZEN_MODULLERI.end(),
                     [](const DuzenModuluKaydi& k) { return k.kimlik == T::KIMLIK; }) -
        DUZEN_MODULLERI.begin());
    // For a class missing from the table find_if returns the end, which makes sira 9, one past the
    // last row. With NDEBUG this check is compiled out, so the table row is what keeps the index
    // valid.
    assert(sira < duzen_modul_yerleri.size());
    // A reference to the slot, so the assignment below fills the array itself; with a copied
    // pointer the slot would stay null and the cache would be searched on each call.
    DuzenModulu*& modul = duzen_modul_yerleri[sira];
    if (!modul)
        modul = _duzen_modulu_al(T::KIMLIK);
    assert(modul != nullptr);
    // No type check happens at run time. The cast holds because the object stored under T::KIMLIK
    // was built by the maker from T's own row.
    return static_cast<T&>(*modul);
}

// ---- AskerOzellikleri ----

motor::Dictionary Zarvenik::_asker_ozelliklerini_al(const std::string& asker_turu, int yildiz)
{
    // The forwarders pass their arguments on unchanged and check nothing, so valid ranges and the
    // handling of unknown keys are decided in the module.
    return _modul<AskerOzellikleri>()._asker_ozelliklerini_al(asker_turu, yildiz);
}

bool Zarvenik::_kale_baskini_askeri_mi(const std::string& asker_turu)
{
    return _modul<AskerOzellikleri>()._kale_baskini_askeri_mi(asker_turu);
}

int Zarvenik::_kale_baskini_seviye_al()
{
    return _modul<AskerOzellikleri>()._kale_baskini_seviye_al();
}

// Base value first, level second: both are ints, so a swapped call still compiles.
int Zarvenik::_kale_baskini_lineer_deger_al(int taban_deger, int seviye)
{
    return _modul<AskerOzellikleri>()._kale_baskini_lineer_deger_al(taban_deger, seviye);
}

motor::Dictionary Zarvenik::_kale_baskini_asker_ozelliklerini_al(const std::string& asker_turu, int seviye)
{
    return _modul<AskerOzellikleri>()._kale_baskini_asker_ozelliklerini_al(asker_turu, seviye);
}

// The rate is a double but the result is an int, so fractions do not survive the return. Feeding a
// result back in as taban_deger may differ from one call with the higher level.
int Zarvenik::_seviye_artisli_deger_al(int taban_deger, int seviye, double artis_orani)
{
    return _modul<AskerOzellikleri>()._seviye_artisli_deger_al(taban_deger, seviye, artis_orani);
}

// Goes to AskerOzellikleri, although the screens with the same name prefix go to SeferMenuleri.
int Zarvenik::_harita_boss_dengeli_deger_al(int deger)
{
    return _modul<AskerOzellikleri>()._harita_boss_dengeli_deger_al(deger);
}

// ---- OdulKurallari ----

std::string Zarvenik::_bugunun_tarih_anahtarini_al()
{
    return _modul<OdulKurallari>()._bugunun_tarih_anahtarini_al();
}

bool Zarvenik::_gunluk_haklari_gerekirse_yenile()
{
    return _modul<OdulKurallari>()._gunluk_haklari_gerekirse_yenile();
}

// etkinlik_turu is a plain string, so a misspelled key compiles and reaches the module like any
// other. Use one spelling for the limit, used, remaining and recording calls.
int Zarvenik::_gunluk_limit_al(const std::string& etkinlik_turu)
{
    return _modul<OdulKurallari>()._gunluk_limit_al(etkinlik_turu);
}

int Zarvenik::_gunluk_kullanilan_hak_al(const std::string& etkinlik_turu)
{
    return _modul<OdulKurallari>()._gunluk_kullanilan_hak_al(etkinlik_turu);
}

int Zarvenik::_gunluk_kalan_hak_al(const std::string& etkinlik_turu)
{
    return _modul<OdulKurallari>()._gunluk_kalan_hak_al(etkinlik_turu);
}

bool Zarvenik::_gunluk_zafer_hakki_var_mi(const std::string& etkinlik_turu)
{
    return _modul<OdulKurallari>()._gunluk_zafer_hakki_var_mi(etkinlik_turu);
}

// hemen_kaydet is only handed on; this forwarder does not call _yerel_oyuncu_profilini_kaydet for
// either value.
bool Zarvenik::_gunluk_zaferi_kaydet(const std::string& etkinlik_turu, bool hemen_kaydet)
{
    return _modul<OdulKurallari>()._gunluk_zaferi_kaydet(etkinlik_turu, hemen_kaydet);
}

bool Zarvenik::_osmanli_devriyesi_zaferini_kaydet(bool hemen_kaydet)
{
    return _modul<OdulKurallari>()._osmanli_devriyesi_zaferini_kaydet(hemen_kaydet);
}

motor::Dictionary Zarvenik::_hikaye_zafer_odulunu_ver(int kazanilan_bolum)
{
    return _modul<OdulKurallari>()._hikaye_zafer_odulunu_ver(kazanilan_bolum);
}

motor::Dictionary Zarvenik::_harita_bossu_zafer_odulunu_ver()
{
    return _modul<OdulKurallari>()._harita_bossu_zafer_odulunu_ver();
}

motor::Dictionary Zarvenik::_osmanli_devriyesi_zafer_odulunu_ver(int devriye_seviyesi)
{
    return _modul<OdulKurallari>()._osmanli_devriyesi_zafer_odulunu_ver(devriye_seviyesi);
}

// kazandi comes before katildi; two neighbouring bools can be swapped without a compile error.
motor::Dictionary Zarvenik::_kale_savasi_odulunu_ver(const std::string& savas_kimligi, bool kazandi,
                                                     bool katildi)
{
    return _modul<OdulKurallari>()._kale_savasi_odulunu_ver(savas_kimligi, kazandi, katildi);
}

// Returns text where _gunluk_zaferi_kaydet returns a bool, so the result cannot be used directly
// as a condition.
std::string Zarvenik::_asi_komutan_zaferini_kaydet()
{
    return _modul<OdulKurallari>()._asi_komutan_zaferini_kaydet();
}

bool Zarvenik::_giris_odulu_bugunku_girisi_kaydet()
{
    return _modul<OdulKurallari>()._giris_odulu_bugunku_girisi_kaydet();
}

std::string Zarvenik::_giris_odulu_yazisi_al(int gun)
{
    return _modul<OdulKurallari>()._giris_odulu_yazisi_al(gun);
}

bool Zarvenik::_giris_odulu_alinabilir_mi(int gun)
{
    return _modul<OdulKurallari>()._giris_odulu_alinabilir_mi(gun);
}

// Returns nothing, so the call itself does not tell whether a reward was given;
// _giris_odulu_alinabilir_mi is the call that answers yes or no for a day.
void Zarvenik::_giris_odulunu_al(int gun)
{
    _modul<OdulKurallari>()._giris_odulunu_al(gun);
}

// Goes to OdulKurallari, while the selection and confirmation screens with nearly the same names
// go to GelisimMenuleri.
void Zarvenik::_giris_odulu_komutani_sec(const std::string& asker_turu)
{
    _modul<OdulKurallari>()._giris_odulu_komutani_sec(asker_turu);
}

// ---- OrduGelisimi ----

motor::Dictionary Zarvenik::_varsayilan_asker_gelisimi_al(int asker_indexi)
{
    return _modul<OrduGelisimi>()._varsayilan_asker_gelisimi_al(asker_indexi);
}

void Zarvenik::_asker_gelisimlerini_hazirla(const motor::Dictionary& kayitli_gelisimler)
{
    _modul<OrduGelisimi>()._asker_gelisimlerini_hazirla(kayitli_gelisimler);
}

int Zarvenik::_asker_listesindeki_indexi_al(const std::string& asker_turu)
{
    return _modul<OrduGelisimi>()._asker_listesindeki_indexi_al(asker_turu);
}

bool Zarvenik::_asker_komutan_mi(const std::string& asker_turu)
{
    return _modul<OrduGelisimi>()._asker_komutan_mi(asker_turu);
}

// _asker_ozelliklerini_al expects the star as an argument and its forwarder does not look it up,
// so a caller that wants the unit's own star asks here first.
int Zarvenik::_asker_yildizi_al(const std::string& asker_turu)
{
    return _modul<OrduGelisimi>()._asker_yildizi_al(asker_turu);
}

bool Zarvenik::_asker_acik_mi(const std::string& asker_turu)
{
    return _modul<OrduGelisimi>()._asker_acik_mi(asker_turu);
}

bool Zarvenik::_ortak_parcayi_askere_aktar(const std::string& asker_turu, bool tumunu_aktar)
{
    return _modul<OrduGelisimi>()._ortak_parcayi_askere_aktar(asker_turu, tumunu_aktar);
}

// Takes an amount where _ortak_parcayi_askere_aktar takes a flag. int and bool convert silently,
// so passing 5 to the other method compiles and arrives there as true.
bool Zarvenik::_ortak_parcayi_askere_miktarli_aktar(const std::string& asker_turu, int istenen_miktar)
{
    return _modul<OrduGelisimi>()._ortak_parcayi_askere_miktarli_aktar(asker_turu, istenen_miktar);
}

bool Zarvenik::_asker_parcalarini_ruha_cevir(const std::string& asker_turu)
{
    return _modul<OrduGelisimi>()._asker_parcalarini_ruha_cevir(asker_turu);
}

// The argument is the current star count, not the one aimed for, and not a unit key as in
// _asker_yildizini_yukselt.
int Zarvenik::_siradaki_yildiz_ruh_maliyeti_al(int mevcut_yildiz)
{
    return _modul<OrduGelisimi>()._siradaki_yildiz_ruh_maliyeti_al(mevcut_yildiz);
}

bool Zarvenik::_asker_yildizini_yukselt(const std::string& asker_turu)
{
    return _modul<OrduGelisimi>()._asker_yildizini_yukselt(asker_turu);
}

// ---- TeknolojiKurallari ----

motor::Array Zarvenik::_kisisel_teknoloji_listesi_al()
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_listesi_al();
}

motor::Array Zarvenik::_klan_teknoloji_listesi_al()
{
    return _modul<TeknolojiKurallari>()._klan_teknoloji_listesi_al();
}

// The _kisisel_ and _klan_ methods both take the key as a plain string, so the compiler does not
// notice a key from one group passed to the other.
std::string Zarvenik::_kisisel_teknoloji_adi_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_adi_al(tekno);
}

std::string Zarvenik::_klan_teknoloji_adi_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._klan_teknoloji_adi_al(tekno);
}

int Zarvenik::_kisisel_teknoloji_max_seviye_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_max_seviye_al(tekno);
}

int Zarvenik::_klan_teknoloji_max_seviye_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._klan_teknoloji_max_seviye_al(tekno);
}

int Zarvenik::_kisisel_teknoloji_temel_maliyet_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_temel_maliyet_al(tekno);
}

int Zarvenik::_klan_teknoloji_maliyet_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._klan_teknoloji_maliyet_al(tekno);
}

double Zarvenik::_klan_maliyet_indirim_orani_al()
{
    return _modul<TeknolojiKurallari>()._klan_maliyet_indirim_orani_al();
}

double Zarvenik::_klan_sure_indirim_orani_al()
{
    return _modul<TeknolojiKurallari>()._klan_sure_indirim_orani_al();
}

// No discount is worked out here; the module's figure is returned as it is. Look at the module
// before applying _klan_maliyet_indirim_orani_al to it.
int Zarvenik::_kisisel_teknoloji_son_maliyet_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_son_maliyet_al(tekno);
}

int Zarvenik::_kisisel_teknoloji_temel_sure_saati_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_temel_sure_saati_al(tekno);
}

int Zarvenik::_kisisel_teknoloji_son_sure_saati_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_son_sure_saati_al(tekno);
}

std::string Zarvenik::_kisisel_teknoloji_etki_yazisi_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._kisisel_teknoloji_etki_yazisi_al(tekno);
}

std::string Zarvenik::_klan_teknoloji_etki_yazisi_al(const std::string& tekno)
{
    return _modul<TeknolojiKurallari>()._klan_teknoloji_etki_yazisi_al(tekno);
}

// Returns nothing, unlike _asker_yildizini_yukselt with its bool, so a caller has to query again
// to learn what changed.
void Zarvenik::_kisisel_teknoloji_gelistir(const std::string& tekno)
{
    _modul<TeknolojiKurallari>()._kisisel_teknoloji_gelistir(tekno);
}

void Zarvenik::_klan_teknoloji_gelistir(const std::string& tekno)
{
    _modul<TeknolojiKurallari>()._klan_teknoloji_gelistir(tekno);
}

int Zarvenik::_klan_uye_kapasitesi_al()
{
    return _modul<TeknolojiKurallari>()._klan_uye_kapasitesi_al();
}

int Zarvenik::_klan_yapi_seviyesi_al(const std::string& yapi)
{
    return _modul<TeknolojiKurallari>()._klan_yapi_seviyesi_al(yapi);
}

int Zarvenik::_klan_yuzluk_gorsel_seviye_al(int seviye)
{
    return _modul<TeknolojiKurallari>()._klan_yuzluk_gorsel_seviye_al(seviye);
}

// ---- ProfilKaydi ----

void Zarvenik::_yerel_oyuncu_profilini_yukle()
{
    // Does not reset the cache or the slots, so modules built before the load are still the same
    // objects after it.
    _modul<ProfilKaydi>()._yerel_oyuncu_profilini_yukle();
}

bool Zarvenik::_yerel_oyuncu_profilini_kaydet()
{
    // The bool is the only result handed back, so a caller that drops it learns nothing about the
    // outcome.
    return _modul<ProfilKaydi>()._yerel_oyuncu_profilini_kaydet();
}

// Takes a Variant, so the caller need not know the type of the value it holds; the result is an
// Array in any case.
motor::Array Zarvenik::_pozitif_benzersiz_int_dizisi_al(const motor::Variant& kaynak)
{
    return _modul<ProfilKaydi>()._pozitif_benzersiz_int_dizisi_al(kaynak);
}

motor::Array Zarvenik::_benzersiz_string_dizisi_al(const motor::Variant& kaynak)
{
    return _modul<ProfilKaydi>()._benzersiz_string_dizisi_al(kaynak);
}

// ---- GirisVeProfilMenuleri ----

void Zarvenik::_oyuncu_giris_ekrani_olustur()
{
    _modul<GirisVeProfilMenuleri>()._oyuncu_giris_ekrani_olustur();
}

void Zarvenik::_irk_secim_ekrani_olustur()
{
    _modul<GirisVeProfilMenuleri>()._irk_secim_ekrani_olustur();
}

// The strings travel by reference. Code that needs them after this call, such as a button's
// handler, must hold copies, because the caller's strings may be gone by then.
void Zarvenik::_irk_secim_butonu_ekle(const std::string& irk_turu, const std::string& yazi,
                                      motor::Vec2 pozisyon, bool kilitli)
{
    _modul<GirisVeProfilMenuleri>()._irk_secim_butonu_ekle(irk_turu, yazi, pozisyon, kilitli);
}

void Zarvenik::_irk_secildi(const std::string& irk_turu)
{
    _modul<GirisVeProfilMenuleri>()._irk_secildi(irk_turu);
}

void Zarvenik::_nasil_oynanir_ekrani_ac(bool ilk_giris)
{
    _modul<GirisVeProfilMenuleri>()._nasil_oynanir_ekrani_ac(ilk_giris);
}

void Zarvenik::_bolum_secim_ekrani_olustur()
{
    _modul<GirisVeProfilMenuleri>()._bolum_secim_ekrani_olustur();
}

void Zarvenik::_profil_ekrani_ac()
{
    _modul<GirisVeProfilMenuleri>()._profil_ekrani_ac();
}

void Zarvenik::_profil_avatarini_sec(const std::string& asker_turu)
{
    _modul<GirisVeProfilMenuleri>()._profil_avatarini_sec(asker_turu);
}

void Zarvenik::_profil_dilini_sec(const std::string& dil)
{
    _modul<GirisVeProfilMenuleri>()._profil_dilini_sec(dil);
}

std::string Zarvenik::_profil_avatar_gorsel_yolu_al(const std::string& asker_turu)
{
    return _modul<GirisVeProfilMenuleri>()._profil_avatar_gorsel_yolu_al(asker_turu);
}

void Zarvenik::_mesajlasma_ekrani_ac(const std::string& kanal)
{
    _modul<GirisVeProfilMenuleri>()._mesajlasma_ekrani_ac(kanal);
}

// The raw pointer is passed on without a null test or a change of ownership, so the input node has
// to exist for the whole call.
void Zarvenik::_yerel_mesaj_gonder(motor::LineEdit* mesaj_girdisi)
{
    _modul<GirisVeProfilMenuleri>()._yerel_mesaj_gonder(mesaj_girdisi);
}

// ---- OrduMenuleri ----

void Zarvenik::_birlik_ansiklopedisi_ac(const std::string& kategori)
{
    _modul<OrduMenuleri>()._birlik_ansiklopedisi_ac(kategori);
}

std::string Zarvenik::_birlik_ansiklopedisi_liste_yazisi_al(const std::string& asker_turu,
                                                            const std::string& kategori)
{
    return _modul<OrduMenuleri>()._birlik_ansiklopedisi_liste_yazisi_al(asker_turu, kategori);
}

std::string Zarvenik::_birlik_ansiklopedisi_rol_al(const std::string& asker_turu, const std::string& kategori)
{
    return _modul<OrduMenuleri>()._birlik_ansiklopedisi_rol_al(asker_turu, kategori);
}

void Zarvenik::_birlik_ansiklopedisi_detay_goster(const std::string& asker_turu, const std::string& kategori)
{
    _modul<OrduMenuleri>()._birlik_ansiklopedisi_detay_goster(asker_turu, kategori);
}

// The heading, unit key and category are all strings, so their types do not reveal a wrong order.
void Zarvenik::_birlik_ansiklopedisi_istatistik_satiri_ekle(const std::string& yildiz_basligi,
                                                            const motor::Dictionary& degerler,
                                                            motor::Color renk, const std::string& asker_turu,
                                                            int yildiz, const std::string& kategori)
{
    _modul<OrduMenuleri>()._birlik_ansiklopedisi_istatistik_satiri_ekle(yildiz_basligi, degerler, renk,
                                                                        asker_turu, yildiz, kategori);
}

std::string Zarvenik::_birlik_ansiklopedisi_ozel_guc_metni_al(const std::string& asker_turu, int yildiz,
                                                              const std::string& kategori)
{
    return _modul<OrduMenuleri>()._birlik_ansiklopedisi_ozel_guc_metni_al(asker_turu, yildiz, kategori);
}

// Goes to OrduMenuleri, not OdulKurallari, so the first opening may construct the army menus.
void Zarvenik::_odul_envanteri_ekrani_ac()
{
    _modul<OrduMenuleri>()._odul_envanteri_ekrani_ac();
}

// asker_indexi comes before y, and both are ints.
void Zarvenik::_odul_envanteri_asker_satiri_ekle(const std::string& asker_turu, int asker_indexi, int y)
{
    _modul<OrduMenuleri>()._odul_envanteri_asker_satiri_ekle(asker_turu, asker_indexi, y);
}

// ---- SeferMenuleri ----

void Zarvenik::_asi_komutanlar_ekrani_ac()
{
    _modul<SeferMenuleri>()._asi_komutanlar_ekrani_ac();
}

void Zarvenik::_asi_komutan_bolumleri_ac(const std::string& irk, int sayfa)
{
    _modul<SeferMenuleri>()._asi_komutan_bolumleri_ac(irk, sayfa);
}

void Zarvenik::_osmanli_devriyesi_ekrani_ac()
{
    _modul<SeferMenuleri>()._osmanli_devriyesi_ekrani_ac();
}

std::string Zarvenik::_harita_boss_adi_al(const std::string& boss_turu)
{
    return _modul<SeferMenuleri>()._harita_boss_adi_al(boss_turu);
}

void Zarvenik::_harita_boss_butonu_ekle(const std::string& boss_turu, const std::string& yazi,
                                        motor::Vec2 pozisyon)
{
    _modul<SeferMenuleri>()._harita_boss_butonu_ekle(boss_turu, yazi, pozisyon);
}

void Zarvenik::_harita_bosslari_ekrani_ac()
{
    _modul<SeferMenuleri>()._harita_bosslari_ekrani_ac();
}

void Zarvenik::_harita_boss_zorluk_butonu_ekle(const std::string& boss_turu, int zorluk, motor::Vec2 pozisyon)
{
    _modul<SeferMenuleri>()._harita_boss_zorluk_butonu_ekle(boss_turu, zorluk, pozisyon);
}

void Zarvenik::_harita_boss_zorluk_ekrani_ac(const std::string& boss_turu)
{
    _modul<SeferMenuleri>()._harita_boss_zorluk_ekrani_ac(boss_turu);
}

void Zarvenik::_hikaye_klasoru_ekrani_ac()
{
    _modul<SeferMenuleri>()._hikaye_klasoru_ekrani_ac();
}

void Zarvenik::_hikaye_bolum_ekrani_ac(int hikaye_no)
{
    _modul<SeferMenuleri>()._hikaye_bolum_ekrani_ac(hikaye_no);
}

// konum and boyut have the same type; swapped, the call still compiles, with the size taken as the
// position.
void Zarvenik::_hizli_tamamla_butonu_ekle(const std::string& tur, const std::string& irk, motor::Vec2 konum,
                                          motor::Vec2 boyut)
{
    _modul<SeferMenuleri>()._hizli_tamamla_butonu_ekle(tur, irk, konum, boyut);
}

void Zarvenik::_hizli_tamamla_ekrani_ac(const std::string& tur, const std::string& irk,
                                        const std::string& sonuc)
{
    _modul<SeferMenuleri>()._hizli_tamamla_ekrani_ac(tur, irk, sonuc);
}

// ---- GelisimMenuleri ----

void Zarvenik::_giris_odulu_ekrani_ac()
{
    _modul<GelisimMenuleri>()._giris_odulu_ekrani_ac();
}

// A text getter in a menu module: asking for the text constructs GelisimMenuleri even when none of
// its screens has been opened.
std::string Zarvenik::_komutan_ozellik_metni_al(const std::string& asker_turu)
{
    return _modul<GelisimMenuleri>()._komutan_ozellik_metni_al(asker_turu);
}

void Zarvenik::_giris_odulu_komutan_secim_ekrani_ac()
{
    _modul<GelisimMenuleri>()._giris_odulu_komutan_secim_ekrani_ac();
}

void Zarvenik::_giris_odulu_komutan_onayi_ac(const std::string& asker_turu)
{
    _modul<GelisimMenuleri>()._giris_odulu_komutan_onayi_ac(asker_turu);
}

void Zarvenik::_teknoloji_ekrani_ac()
{
    _modul<GelisimMenuleri>()._teknoloji_ekrani_ac();
}

// The row goes to the menu module, while _kisisel_teknoloji_gelistir goes to TeknolojiKurallari.
void Zarvenik::_kisisel_teknoloji_satiri_ekle(const std::string& tekno, int y)
{
    _modul<GelisimMenuleri>()._kisisel_teknoloji_satiri_ekle(tekno, y);
}

void Zarvenik::_klan_ekrani_ac()
{
    _modul<GelisimMenuleri>()._klan_ekrani_ac();
}

void Zarvenik::_klan_teknolojileri_ekrani_ac()
{
    _modul<GelisimMenuleri>()._klan_teknolojileri_ekrani_ac();
}

// Has the same parameters as _kisisel_teknoloji_satiri_ekle, so calling the wrong one compiles.
void Zarvenik::_klan_teknoloji_satiri_ekle(const std::string& tekno, int y)
{
    _modul<GelisimMenuleri>()._klan_teknoloji_satiri_ekle(tekno, y);
}

} // namespace oyun
