# bash completion for solvane                                  -*- shell-script -*-

# The zone names of the system's database, one a line: the zones and links that tzdata.zi lists,
# else the files under the zone folder. The posix/ and right/ trees repeat every zone, and the
# folder's tables and data files are no zones.
_solvane_zones()
{
    local dir=${TZDIR:-/usr/share/zoneinfo}
    if [[ -r $dir/tzdata.zi ]]; then
        awk '$1 == "Z" { print $2 } $1 == "L" { print $3 }' "$dir/tzdata.zi"
    elif [[ -d $dir ]]; then
        (cd -- "$dir" && find . -path ./posix -prune -o -path ./right -prune -o -type f \
            -name '[A-Z]*' ! -name '*.*' -print | sed 's|^\./||')
    fi
}

_solvane()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # With '=' in COMP_WORDBREAKS (the default), "--tz=Europe/Pa" comes as "--tz" "=" "Europe/Pa".
    local option=
    if [[ $cur == = ]]; then
        option=$prev
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        option=${cur%%=*}
        cur=${cur#*=}
    else
        option=$prev
    fi

    local status=no word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word == status ]] && status=yes
    done
    if [[ $status == no ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'status --help --version' -- "$cur")
        return
    fi

    case $option in
    --format)
        mapfile -t COMPREPLY < <(compgen -W 'text json waybar genmon' -- "$cur")
        return
        ;;
    --tz)
        mapfile -t COMPREPLY < <(compgen -W "$(_solvane_zones)" -- "$cur")
        return
        ;;
    --span)
        mapfile -t COMPREPLY < <(compgen -W 'day week month year' -- "$cur")
        return
        ;;
    --week-start)
        mapfile -t COMPREPLY < <(compgen -W 'Mon Tue Wed Thu Fri Sat Sun' -- "$cur")
        return
        ;;
    --days)
        mapfile -t COMPREPLY < <(compgen -W 'Mon-Fri Sat,Sun' -- "$cur")
        return
        ;;
    --window)
        [[ -z $cur ]] && COMPREPLY=("09:00-17:30")
        return
        ;;
    --day-start)
        [[ -z $cur ]] && COMPREPLY=("04:00")
        return
        ;;
    --at)
        # @SECONDS since 1970, or an ISO 8601 date and time with an offset: offer the form.
        [[ -z $cur ]] && COMPREPLY=("@$(date +%s)")
        return
        ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W '--format --at --tz --span --week-start --day-start --window --days --watch --help --version' -- "$cur")
} &&
    complete -F _solvane solvane

# ex: filetype=sh
