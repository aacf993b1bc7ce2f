# Debian packages Tavu needs; installs the missing ones (as root, or through sudo).
# The shared table: a JSON library, the MQTT client library and the desktop's keychain.
tavu_packages_build=(build-essential cmake ccache lld qt6-base-dev qt6-svg-dev libgl-dev binutils-mingw-w64-x86-64
  nlohmann-json3-dev libmosquitto-dev qtkeychain-qt6-dev
  qt6-translations-l10n)  # Qt's own buttons and dialogs in the run's language
# The table's tests run a real broker on the loopback, with a certificate made by openssl.
tavu_packages_test=(xvfb xauth xdotool x11-utils openbox imagemagick clang libclang-rt-14-dev desktop-file-utils appstream
  mosquitto mosquitto-clients openssl
  at-spi2-core python3-pyatspi dbus dbus-x11)  # the screen-reader test's accessibility bus and client
# Screenshots of the real program (tools/screenshots*.sh).
tavu_packages_shots=(xvfb xauth xdotool imagemagick openbox)
# Style and static checks run by CI.
tavu_packages_check=(clang-format-14 clang-tidy-14)

tavu_install_packages() {
  local wanted=() missing=() group
  for group in "$@"; do
    local -n list="tavu_packages_${group}"
    wanted+=("${list[@]}")
  done
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
