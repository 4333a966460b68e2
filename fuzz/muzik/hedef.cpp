// Music reader: any file loads as a track or is refused with a line, and a loaded track starts and stops.
#include "hedef_ortami.hpp"
#include "motor/audio.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A device that consumes sound without hardware, so the decoder really opens the stream.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string yol = fuzz::gecici_klasor() / "girdi.mp3";
    fuzz::dosyaya_yaz(yol, fuzz::bayt_gorunumu(veri, boyut));
    motor::MusicPlayer muzik;
    const bool yuklendi = muzik.load(yol);
    FUZZ_GEREKLI(yuklendi == muzik.has_track(), "yükleme sonucu parçayla tutmuyor");
    if (yuklendi) {
        muzik.set_loop(false);
        muzik.play();
        motor::AudioDevice::update();
        muzik.stop();
        FUZZ_GEREKLI(!muzik.is_playing(), "durdurulan parça çalıyor");
    }
    return 0;
}
