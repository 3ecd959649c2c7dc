# Sourced by the scripts that install Debian packages: as_root is the command prefix that runs a
# command as root (nothing for root, sudo for a user who has it); without either it says so.
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "This needs root: run it as root, or install sudo." >&2
  exit 1
fi
