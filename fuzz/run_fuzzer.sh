#!/bin/bash
# Runs one fuzz target for a bounded time from a fresh corpus of seed inputs.
#   fuzz/run_fuzzer.sh BINARY SECONDS [CORPUS_DIR [LIBFUZZER_OPTION...]]
# BINARY is one of the targets built under build/fuzz/targets/ by the main build when clang++
# is present. With CORPUS_DIR the corpus is kept there and grows from run to run; without it a
# temporary one is used and removed. A finding is written to the working directory as crash-*
# / oom-* and the script exits non-zero. Further options go to libFuzzer as they are, for
# example -runs=1000000 to stop after that many executions.
set -euo pipefail
binary=$1
seconds=$2
corpus=${3:-}
shift $(($# < 3 ? $# : 3))
if [[ -z $corpus ]]; then
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
fi
mkdir -p "$corpus"
# Some targets work in a folder of their own.
corpus=$(realpath "$corpus")
max_len=4096
options=()
# A new install's settings string, a seed of the state-file and game-data targets.
settings='0|4|3|0|0|1|0|0|0|0|64|64|10|0|0|0|0|0|0|0|0|0|0|0|0|1479|'

case $(basename "$binary") in
  wav_reader_fuzz)
    # Small real files: sox output in the layouts the reader accepts.
    if command -v sox > /dev/null; then
      sox -n -r 8000 -b 8 -e unsigned-integer -c 1 "$corpus/seed-u8.wav" synth 0.004 sine 440
      sox -n -r 8000 -b 16 -c 2 "$corpus/seed-s16.wav" synth 0.004 sine 440
      sox -n -r 8000 -b 24 -c 1 -t wavpcm "$corpus/seed-s24.wav" synth 0.002 sine 440
    fi
    ;;
  text_decode_fuzz)
    printf 'Score 12|0|' > "$corpus/seed-ascii"
    printf '\xef\xbb\xbfA\xc3\xa9\xe2\x82\xac' > "$corpus/seed-utf8-mark"
    printf '\xfe\xff\x00A\xd8\x3d\xde\x00' > "$corpus/seed-utf16be"
    printf '\xff\xfeA\x00\xe9\x00' > "$corpus/seed-utf16le"
    printf 'A\x80B' > "$corpus/seed-invalid"
    ;;
  ogg_reader_fuzz)
    # sox's Ogg Vorbis files, and a chain of two links. Their setup headers take 3 KiB.
    max_len=8192
    if command -v sox > /dev/null; then
      sox -n -r 8000 -c 1 "$corpus/seed-mono.ogg" synth 0.05 sine 440
      sox -n -r 11025 -c 2 "$corpus/seed-stereo.ogg" synth 0.03 sine 440 sine 660
      cat "$corpus/seed-mono.ogg" "$corpus/seed-mono.ogg" > "$corpus/seed-chain.ogg"
    fi
    ;;
  image_load_fuzz)
    # Tiny pictures in the layouts and formats the decoder takes, and a JPEG one, which the
    # host refuses.
    if command -v convert > /dev/null; then
      for format in PNG24:rgb.png PNG32:rgba.png PNG8:palette.png PNG48:rgb16.png GIF:gif \
          BMP3:bmp TGA:tga JPEG:jpg PPM:ppm PGM:pgm PSD:psd HDR:hdr; do
        convert -size 5x3 gradient:red-blue -strip "${format%%:*}:$corpus/seed-${format#*:}"
      done
      convert -size 5x3 gradient:red-blue -strip -colorspace Gray "PNG:$corpus/seed-grey.png"
      convert -size 5x3 gradient:red-blue -strip -colorspace Gray -alpha set -channel A \
        -evaluate set 50% +channel -define png:color-type=4 "PNG:$corpus/seed-grey-alpha.png"
      convert -size 5x3 gradient:red-blue -strip -interlace PNG "PNG24:$corpus/seed-adam7.png"
    fi
    ;;
  state_file_fuzz)
    # Files up to past two of the reader's 4096-byte blocks. Reading a file that is no UTF-8
    # prints "Invalid UTF-8!" on standard output.
    max_len=10000
    options+=(-close_fd_mask=1)
    printf '%s' "$settings" > "$corpus/seed-settings"
    printf '\xef\xbb\xbfScore \xc3\xa9|' > "$corpus/seed-utf8-mark"
    printf '\xfe\xff\x00A\xd8\x3d' > "$corpus/seed-utf16be"
    printf '\xff\xfeA\x00\x7c\x00' > "$corpus/seed-utf16le"
    head -c 4096 /dev/zero | tr '\0' '7' > "$corpus/seed-one-block"
    printf 'A\x80B' > "$corpus/seed-invalid"
    ;;
  game_data_fuzz)
    # A new install's string, and one with badge 31 and a score in each table. The load
    # messages go to standard output.
    options+=(-close_fd_mask=1)
    printf '%s' "$settings" > "$corpus/seed-settings"
    zeros() { for ((i = 0; i < $1; ++i)); do printf '0|'; done; }
    { printf '%s' "$settings"; zeros 72; } > "$corpus/seed-new-install"
    {
      printf '%s-2147483648|' "$settings"; zeros 7; printf -- '-2147483648|'
      for table in 0 1 2; do
        printf '120|120|'; zeros 18; printf '%d|' $((480 + 120 * (table + 3)))
      done
    } > "$corpus/seed-scores"
    ;;
esac

# Inputs up to 4 KiB unless a target needs more; no allocation may reach 16 MiB, far above
# anything such an input holds.
# Findings go to the directory the script was started in, whatever folder a target works in.
# Not exec'd: the temporary corpus goes when the run ends.
"$binary" -max_total_time="$seconds" -max_len="$max_len" -malloc_limit_mb=16 \
  -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 -artifact_prefix="$PWD/" \
  "${options[@]}" "$@" "$corpus"
