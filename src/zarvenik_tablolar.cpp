// The unit encyclopedia's sentences and the lookups over the battle scene's data tables.
#include "zarvenik_tablolar.hpp"

namespace oyun {

const std::array<BirlikOzelligi, 37> BIRLIK_ANSIKLOPEDISI_OZELLIKLERI = {{
    // osmanli
    {"azap", "Osmanlı ordusunun ucuz ve kalabalık ön saf yaya askeridir."},
    {"okcu", "Osmanlı ordusunun arkadan menzilli atış yapan okçusudur."},
    {"akinci", "Osmanlı ordusunun hızlı ilerleyen atlı akıncısıdır."},
    {"tokatci", "Osmanlı ordusunun ağır darbeler indiren güçlü yaya savaşçısıdır."},
    {"atli_okcu", "Osmanlı ordusunun hem hızlı hem menzilli atlı okçusudur."},
    // ork
    {"ork_milisi", "Ork ordusunun ucuz, karşı saldırıyla yanıt veren ön saf askeridir."},
    {"ork_okcu", "Ork ordusunun menzilli, karşı saldırı gücü de olan okçusudur."},
    {"zirhli_ork", "Ork ordusunun kalın zırhlı, hasarı göğüsleyen komutanıdır."},
    {"atli_ork", "Ork ordusunun hızlı ilerleyen atlı komutanıdır."},
    {"tecrubeli_ork", "Ork ordusunun savaşta pişmiş, güçlü vuruşlu komutanıdır."},
    // elf
    {"mizrakli_elf", "Elf ordusunun mızrakla ön safı tutan temel askeridir."},
    {"okcu_elf", "Elf ordusunun uzak menzilden isabetli atış yapan okçusudur."},
    {"yasli_agac", "Elf ordusunun yavaş ama çok dayanıklı, yaşlı ağaç komutanıdır."},
    {"elf_aurasi", "Elf ordusunun sahaya çıkmadan tüm elfleri güçlendiren aurasıdır."},
    {"karanlik_elf", "Elf ordusunun ölümcül vuruşlar yapan karanlık komutanıdır."},
    // nekromans
    {"iskelet_savasci", "Nekromans ordusunun ucuz ve ölüme aldırmayan iskelet savaşçısıdır."},
    {"iskelet_okcu", "Nekromans ordusunun arkadan ok yağdıran iskelet okçusudur."},
    {"olu_saman", "Nekromans ordusunun büyüyle uzaktan saldıran ölü şamanıdır."},
    {"ruh_emici", "Nekromans ordusunun düşmanın canını emerek iyileşen komutanıdır."},
    {"dehset_lordu", "Nekromans ordusunun düşman saflarına dehşet salan lordudur."},
    // iblis
    {"kor_iblisi", "İblis ordusunun yakıcı korla savaşan ön saf askeridir."},
    {"kan_pencesi", "İblis ordusunun pençeleriyle can emerek savaşan komutanıdır."},
    {"kul_aticisi", "İblis ordusunun uzaktan yakıcı kül fırlatan büyücüsüdür."},
    {"gunah_tasiyicisi", "İblis ordusunun dayanıklı, ağır yük taşıyan komutanıdır."},
    {"azap_lordu", "İblis ordusunun en güçlü, cehennemden gelen lordudur."},
    // kizilkan
    {"kizilkan_azap", "Birinci hikâye bölümünün sonunda beklenen Kızılkan azap bossudur."},
    {"kizilkan_okcu", "İkinci hikâye bölümünün sonunda beklenen Kızılkan okçu bossudur."},
    {"kizilkan_akinci", "Üçüncü hikâye bölümünün sonunda beklenen Kızılkan akıncı bossudur."},
    {"kizilkan_tokatci", "Dördüncü hikâye bölümünün sonunda beklenen Kızılkan tokatçı bossudur."},
    {"kizilkan_atli_okcu", "Beşinci hikâye bölümünün sonunda beklenen Kızılkan atlı okçu bossudur."},
    // boss
    {"kizilkan_kobra_yilani", "Küçük kobralar çağıran dev yılan harita bossudur."},
    {"kucuk_kobra", "Kobra yılanının savaş alanına çağırdığı yardımcı birliktir."},
    {"kizilkan_aslan", "Dört şeridin hepsinde birden saldıran aslan harita bossudur."},
    {"kizilkan_domuz", "Dört şeridin hepsinde birden saldıran domuz harita bossudur."},
    {"kizilkan_goril", "Küçük maymunlarla birlikte savaşan goril harita bossudur."},
    {"kucuk_maymun", "Gorilin savaş alanına çağırdığı yardımcı birliktir."},
    {"kizilkan_karinca", "Her şeritte sürü hâlinde gelen karınca harita bossudur."},
}};

const Ordu* asi_ordusu_bul(std::string_view anahtar)
{
    for (const Ordu& o : ASI_KOMUTAN_ORDULARI) {
        if (o.anahtar == anahtar)
            return &o;
    }
    return nullptr;
}

const Ordu* irk_ordusu_bul(std::string_view irk)
{
    for (const Ordu& o : IRK_ASKER_LISTESI) {
        if (o.anahtar == irk)
            return &o;
    }
    return nullptr;
}

std::string_view asi_irk_adi(std::string_view anahtar)
{
    for (const AnahtarAdi& a : ASI_IRK_ADLARI) {
        if (a.anahtar == anahtar)
            return a.ad;
    }
    return {};
}

std::span<const std::string_view> ansiklopedi_kategorisi(std::string_view kategori)
{
    for (const AnsiklopediKategorisi& k : BIRLIK_ANSIKLOPEDISI_KATEGORILERI) {
        if (k.kategori == kategori)
            return k.birlikler;
    }
    return {};
}

std::string_view birlik_ansiklopedisi_ozelligi(std::string_view birlik)
{
    for (const BirlikOzelligi& b : BIRLIK_ANSIKLOPEDISI_OZELLIKLERI) {
        if (b.birlik == birlik)
            return b.ozellik;
    }
    return {};
}

} // namespace oyun
