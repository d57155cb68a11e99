# Sourced by the scripts at the top of the tree.

# require PACKAGE:PROBE...
# A probe is a command, or a header written as <name>. On Debian the packages whose probe fails are
# installed; elsewhere they are named, and the script ends.
require() {
  local missing=() entry probe
  for entry in "$@"; do
    probe=${entry#*:}
    case $probe in
      \<*) echo "#include $probe" | c++ -E -x c++ - >/dev/null 2>&1 ;;
      *) command -v "$probe" >/dev/null ;;
    esac || missing+=("${entry%%:*}")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install these first (Debian's names): ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing the packages that this machine lacks: ${missing[*]}" >&2
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

build_tools=(g++:c++ cmake:cmake make:make)
cores=$(getconf _NPROCESSORS_ONLN)
